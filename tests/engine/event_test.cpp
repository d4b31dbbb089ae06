// Hit tests and the click rules: taps reach the topmost object only, a drag is not a click.

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine_fixture.h"

using engine::Node;
using engine::Vec2;

namespace {

// Two overlapping buttons on the canvas and a world button under them (1080 x 1920 screen, so
// canvas units are pixels; the canvas centre is the screen point (540, 960)).
class Buttons : public engine::Scene {
public:
    void Build() override {
        for (const char* name : {"Below", "Above"}) {
            Node& b = Box(canvas(), name, {std::string(name) == "Above" ? 100.f : 0.f, 0}, {300, 200});
            b.button.emplace();
            b.button->AddListener([this, name] { clicks.push_back(name); });
        }
        Node& w = Box(world(), "WorldButton", {0, 2}, {2, 2});  // 192 pixels a unit at size 5
        w.button.emplace();
        w.button->AddListener([this] { clicks.push_back("WorldButton"); });
        Node& area = Box(world(), "MapArea", {0, -3}, {4, 2});
        area.pointer.emplace();
        area.pointer->onDown.push_back([this] { clicks.push_back("down"); });
        area.pointer->onUp.push_back([this] { clicks.push_back("up"); });
    }
    std::vector<std::string> clicks;
};

class EventTest : public EngineTest {};

TEST_F(EventTest, RaycastListsHitsTopmostFirst) {
    Buttons& s = Run<Buttons>();
    s.UpdateView();
    const auto hits = s.RaycastAll({540 + 50, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->name, "Above");
    EXPECT_EQ(hits[1]->name, "Below");
    EXPECT_TRUE(s.RaycastAll({540 - 200, 960}).empty());  // outside both
    EXPECT_EQ(s.RaycastAll({540, 960 + 384})[0]->name, "WorldButton");
}

TEST_F(EventTest, TapClicksOnlyTheTopmostButton) {
    Buttons& s = Run<Buttons>();
    Tap({540 + 50, 960});
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Above"}));
    Tap({540 - 100, 960});  // only Below is there
    Tap({540, 960 + 384});  // the world button, with nothing on top
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Above", "Below", "WorldButton"}));
}

TEST_F(EventTest, HiddenAndTransparentObjectsLetTapsThrough) {
    Buttons& s = Run<Buttons>();
    s.canvas().Find("Above")->SetActive(false);
    Tap({540 + 50, 960});
    s.canvas().Find("Above")->SetActive(true);
    s.canvas().Find("Above")->image->raycastTarget = false;  // a picture that takes no taps
    Tap({540 + 50, 960});
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Below", "Below"}));
}

TEST_F(EventTest, ANonInteractableButtonOnTopSwallowsTheTap) {
    Buttons& s = Run<Buttons>();
    Node& above = *s.canvas().Find("Above");
    above.button->interactable = false;
    engine::Input::QueueDown(1, {540 + 50, 960});
    Frames(1);
    EXPECT_FALSE(above.button->pressed);
    engine::Input::QueueUp(1, {540 + 50, 960});
    Frames(1);
    EXPECT_TRUE(s.clicks.empty());
}

TEST_F(EventTest, AClickNeedsPressAndReleaseOnTheSameButtonWithoutADrag) {
    Buttons& s = Run<Buttons>();
    const Vec2 p{540 - 100, 960};
    Node& below = *s.canvas().Find("Below");

    // A small wobble is still a click; the button looks pressed while held.
    engine::Input::QueueDown(1, p);
    Frames(1);
    EXPECT_TRUE(below.button->pressed);
    engine::Input::QueueMove(1, p + Vec2{6, 6});
    Frames(1);
    engine::Input::QueueUp(1, p + Vec2{6, 6});
    Frames(1);
    EXPECT_FALSE(below.button->pressed);
    EXPECT_EQ(s.clicks.size(), 1u);

    // A drag beyond the threshold, even back to the start, is no click.
    engine::Input::QueueDown(1, p);
    Frames(1);
    engine::Input::QueueMove(1, p + Vec2{0, 40});
    Frames(1);
    EXPECT_FALSE(below.button->pressed);
    engine::Input::QueueMove(1, p);
    Frames(1);
    engine::Input::QueueUp(1, p);
    Frames(1);
    EXPECT_EQ(s.clicks.size(), 1u);

    // Pressed on one button, released on another (a jump in one frame): no click either.
    engine::Input::QueueDown(1, p);
    Frames(1);
    engine::Input::QueueUp(1, {540 + 200, 960});
    Frames(1);
    EXPECT_EQ(s.clicks.size(), 1u);
}

TEST_F(EventTest, PointerHandlersGetDownAndUp) {
    Buttons& s = Run<Buttons>();
    const Vec2 p{540, 960 - 3 * 192};
    engine::Input::QueueDown(1, p);
    Frames(1);
    engine::Input::QueueMove(1, p + Vec2{100, 0});  // a drag still ends with its pointer-up
    Frames(1);
    engine::Input::QueueUp(1, p + Vec2{100, 0});
    Frames(1);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"down", "up"}));
}

TEST_F(EventTest, TapsOnAChildReachTheButtonAbove) {
    Buttons& s = Run<Buttons>();
    Node& icon = Box(*s.canvas().Find("Above"), "Icon", {0, 0}, {50, 50});
    (void)icon;
    Tap({540 + 100, 960});
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Above"}));
}

TEST_F(EventTest, RotatedObjectsAreHitByTheirOwnShape) {
    Buttons& s = Run<Buttons>();
    Node& above = *s.canvas().Find("Above");
    above.sizeDelta = {400, 40};
    above.localRotation = engine::Affine::Rotation({0, 0, 1}, 90);  // now tall and thin
    s.UpdateView();
    EXPECT_EQ(s.RaycastAll({540 + 100, 960 + 150})[0]->name, "Above");
    EXPECT_EQ(s.RaycastAll({540 + 140, 960})[0]->name, "Below");
}

TEST_F(EventTest, ADiamondHitShapeLeavesTheRectanglesCornersToWhatIsBelow) {
    Buttons& s = Run<Buttons>();
    s.canvas().Find("Above")->hitShape = engine::HitShape::Diamond;  // centred on (640, 960), 300 x 200
    s.UpdateView();
    EXPECT_EQ(s.RaycastAll({640 - 50, 960 + 30})[0]->name, "Above");
    EXPECT_EQ(s.RaycastAll({640 - 130, 960 + 80})[0]->name, "Below");
    EXPECT_EQ(s.RaycastAll({640 - 130, 960 - 80})[0]->name, "Below");
    Tap({640 - 130, 960 + 80});
    Tap({640 - 140, 960});  // the left corner itself
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Below", "Above"}));
}

TEST_F(EventTest, AnAlphaHitImageTakesTapsOnlyWhereItsPictureIsOpaque) {
    Buttons& s = Run<Buttons>();
    Node& above = *s.canvas().Find("Above");
    above.image->alphaHit = 0.5f;
    // The picture of a building: clear sky over its roof, opaque ground at its foot.
    above.image->SetSprite(engine::Assets::GetSprite("Sprites/building/building_workerhab"));
    ASSERT_NE(above.image->sprite, nullptr);
    s.UpdateView();
    const Vec2 sky{640, 860 + 0.95f * 200}, foot{640, 860 + 0.2f * 200};
    EXPECT_EQ(s.RaycastAll(sky)[0]->name, "Below");
    EXPECT_EQ(s.RaycastAll(foot)[0]->name, "Above");
    // A clear flat image, or one whose sprite is gone, takes none.
    above.image->flat = true;
    above.image->color = {1, 1, 1, 0};
    s.UpdateView();
    EXPECT_EQ(s.RaycastAll(foot)[0]->name, "Below");
    above.image->SetSprite(nullptr);
    EXPECT_EQ(s.RaycastAll(foot)[0]->name, "Below");
}

TEST(Input, TouchPhasesAndMovement) {
    engine::Input::Reset();
    using engine::Input;
    using engine::TouchPhase;
    Input::QueueDown(1, {10, 10});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));
    Input::QueueMove(1, {14, 7});
    Input::QueueDown(Input::kMouse, {100, 100});
    Input::QueueScroll(2);
    Input::QueueBack();
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);  // the held mouse counts as a pointer
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{4, -3}));
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::mouseScrollDelta(), 2);
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(Input::PrimaryPointerPosition(), (Vec2{14, 7}));
    Input::QueueUp(1, {14, 7});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::BackPressed());  // one frame only
    EXPECT_EQ(Input::mouseScrollDelta(), 0);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);  // the ended touch is gone
    engine::Input::Reset();
}

}  // namespace
