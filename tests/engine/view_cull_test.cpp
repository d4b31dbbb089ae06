// Off-screen images are skipped and hidden subtrees get no place worked out; neither may cost a
// node that partly shows, nor one shown again after it was hidden, its picture or its hits.

#include <gtest/gtest.h>

#include <functional>

#include "engine/sdl/backend.h"
#include "engine/sdl/renderer.h"
#include "engine_fixture.h"

using engine::Color;
using engine::Node;
using engine::Vec2;

namespace {

constexpr int kW = 216, kH = 384;  // 0.2 pixels a canvas unit; canvas x = (pixel x - 108) * 5

bool IsColour(Color p, Color want) {
    return std::abs(p.r - want.r) < 0.02f && std::abs(p.g - want.g) < 0.02f && std::abs(p.b - want.b) < 0.02f;
}

class ViewCullTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(kW, kH);
        std::string error;
        target_ = engine::OffscreenTarget::Create(kW, kH, error);
        ASSERT_TRUE(target_) << error;
        scene_.camera().background = Color::Bytes(0, 0, 0);
        scene_.camera().orthographicSize = 10;  // 19.2 pixels a world unit
    }

    std::unique_ptr<engine::OffscreenTarget> target_;
    engine::Scene scene_;
};

const Color kGreen = Color::Bytes(0, 255, 0);

struct Partly {
    const char* name;
    std::function<Node&(engine::Scene&)> make;
    int x, y;  // a pixel the node covers, inside the screen
};

TEST_F(ViewCullTest, APartlyVisibleNodeIsStillDrawn) {
    const Partly cases[] = {
        // 3 pixels of a 100-pixel box past the left edge.
        {"off the left edge", [](engine::Scene& s) -> Node& { return Box(s.canvas(), "N", {-775, 0}, {500, 500}); }, 1,
         192},
        {"off the top edge", [](engine::Scene& s) -> Node& { return Box(s.canvas(), "N", {0, 1180}, {500, 500}); }, 108,
         1},
        // Upright it would lie wholly left of the screen; turned by 45 degrees a corner reaches in.
        {"turned into view",
         [](engine::Scene& s) -> Node& {
             Node& n = Box(s.canvas(), "N", {-840, 0}, {500, 500});
             n.Rotate({0, 0, 1}, 45);
             return n;
         },
         3, 192},
        // A small rectangle scaled up by its parent.
        {"scaled into view",
         [](engine::Scene& s) -> Node& {
             Node& parent = s.canvas().CreateChild("P");
             parent.anchoredPosition = {-700, 0};
             parent.localScale = {20, 20, 1};
             return Box(parent, "N", {0, 0}, {20, 20});
         },
         2, 192},
        // A world object at the right edge, seen through the camera.
        {"world, off the right edge",
         [](engine::Scene& s) -> Node& { return Box(s.world(), "N", {6, 0}, {2, 2}); }, 214, 192},
    };
    for (const Partly& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        scene.camera().orthographicSize = 10;
        scene.camera().background = Color::Bytes(0, 0, 0);
        Node& n = c.make(scene);
        n.image->color = kGreen;
        target_->Draw(scene);
        EXPECT_TRUE(IsColour(target_->PixelAt(c.x, c.y), kGreen));
        EXPECT_EQ(target_->renderer().stats().draws, 1);
    }
}

TEST_F(ViewCullTest, AWhollyHiddenImageIsNotDrawnNorRasterised) {
    Box(scene_.canvas(), "On", {0, 0}, {200, 200});
    Node& off = scene_.canvas().CreateChild("Off");
    off.anchoredPosition = {-1000, 0};  // from x = -1100 to -900: wholly left of -540
    off.sizeDelta = {200, 200};
    off.image.emplace();
    off.image->SetSprite(engine::Assets::GetSprite("engine_demo/star"));
    for (int i = 0; i < 3; ++i) target_->Draw(scene_);
    EXPECT_EQ(target_->renderer().stats().draws, 1);
    // Brought on screen it is drawn (and its picture made then).
    off.anchoredPosition = {300, 0};
    target_->Draw(scene_);
    EXPECT_EQ(target_->renderer().stats().draws, 2);
    EXPECT_GT(target_->renderer().stats().rasterised, 0);
}

TEST_F(ViewCullTest, ANodeShownAfterBeingHiddenIsDrawnAndHitWhereItNowIs) {
    Node& panel = scene_.canvas().CreateChild("Panel");
    panel.sizeDelta = {1080, 1920};
    Node& n = Box(panel, "N", {0, 0}, {200, 200});
    n.image->color = kGreen;
    target_->Draw(scene_);
    EXPECT_TRUE(IsColour(target_->PixelAt(108, 192), kGreen));

    panel.SetActive(false);
    target_->Draw(scene_);
    EXPECT_FALSE(n.view.shown);
    EXPECT_TRUE(IsColour(target_->PixelAt(108, 192), {0, 0, 0, 1}));
    // Moved while hidden: its centre is asked for before any view has seen it there.
    panel.anchoredPosition = {-300, 500};  // 60 pixels left, 100 up
    const Vec2 centre = scene_.ScreenCenter(n);
    EXPECT_NEAR(centre.x, 48, 0.01f);
    EXPECT_NEAR(centre.y, kH - 92, 0.01f);  // bottom-left origin

    panel.SetActive(true);
    target_->Draw(scene_);
    EXPECT_TRUE(n.view.shown);
    EXPECT_TRUE(IsColour(target_->PixelAt(48, 92), kGreen));
    EXPECT_TRUE(IsColour(target_->PixelAt(108, 192), {0, 0, 0, 1}));
    const auto hits = scene_.RaycastAll(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), &n);
    EXPECT_TRUE(scene_.RaycastAll({108, 192}).empty());
}

// A frame that clips its children (a scrolling list) shows and hits the part of a child inside it
// only; the child's part outside stays as the screen behind.
TEST_F(ViewCullTest, AClippingFrameDrawsAndHitsItsChildrenOnlyInsideItself) {
    Node& frame = scene_.canvas().CreateChild("Frame");
    frame.sizeDelta = {400, 400};  // canvas y from -200 to 200
    frame.clipChildren = true;
    Node& child = Box(frame, "N", {0, 300}, {200, 400});  // y from 100 to 500
    child.image->color = kGreen;
    child.button.emplace();
    target_->Draw(scene_);
    constexpr int inside = 192 - 30, outside = 192 - 60;  // canvas y 150 and 300
    EXPECT_TRUE(IsColour(target_->PixelAt(108, inside), kGreen));
    EXPECT_TRUE(IsColour(target_->PixelAt(108, outside), {0, 0, 0, 1}));
    const auto hits = scene_.RaycastAll({108, static_cast<float>(kH - inside)});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), &child);
    EXPECT_TRUE(scene_.RaycastAll({108, static_cast<float>(kH - outside)}).empty());
}

// A button under a hidden panel, shown by a behaviour during a frame, takes a tap the next frame.
TEST_F(ViewCullTest, AButtonShownDuringAFrameTakesTheNextTap) {
    auto& scene = Run<engine::Scene>(kW, kH);
    Node& panel = scene.canvas().CreateChild("Panel");
    panel.SetActive(false);
    Node& button = Box(panel, "Button", {200, -300}, {300, 150});
    button.button.emplace();
    int clicks = 0;
    button.button->AddListener([&] { ++clicks; });
    Frames(2);
    panel.anchoredPosition = {-100, 100};
    panel.SetActive(true);
    Tap(scene.ScreenCenter(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scene.ScreenCenter(button).x, 108 + (200 - 100) * 0.2f, 0.01f);
}

}  // namespace
