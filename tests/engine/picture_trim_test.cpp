// Pictures keep only what lies inside their fully transparent margins; drawn, they must land on
// exactly the pixels the whole picture covered, however the image is cut, filled or placed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/sdl/backend.h"
#include "engine/sdl/renderer.h"
#include "engine_fixture.h"

using engine::Color;
using engine::Node;

namespace {

constexpr int kW = 216, kH = 384;  // 0.2 pixels a canvas unit

// 200 x 100: an orange box from (60, 30) to (140, 70) with a soft blue dot on it; the rest clear.
const char* kBoxSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
  <rect x="60" y="30" width="80" height="40" fill="#ff8000"/>
  <circle cx="120" cy="40" r="8" fill="#2040ff" fill-opacity="0.6"/>
</svg>)";

class PictureTrimTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = std::filesystem::path(::testing::TempDir()) / "regolith_trim_assets";
        std::filesystem::create_directories(root_ / "t");
        std::ofstream(root_ / "t" / "box.svg") << kBoxSvg;
        engine::Assets::SetRoot(root_);
        engine::Screen::SetSize(kW, kH);
    }

    // The scene drawn `frames` times by a renderer that trims or not.
    std::unique_ptr<engine::OffscreenTarget> Drawn(const std::function<void(engine::Scene&)>& build, bool trim,
                                                   int frames) {
        std::string error;
        auto target = engine::OffscreenTarget::Create(kW, kH, error);
        EXPECT_TRUE(target) << error;
        if (!target) return nullptr;
        target->renderer().trim = trim;
        engine::Scene scene;
        scene.camera().background = Color::Bytes(20, 20, 20);
        build(scene);
        for (int i = 0; i < frames; ++i) target->Draw(scene);
        return target;
    }

    static int Differences(engine::OffscreenTarget& a, engine::OffscreenTarget& b) {
        int n = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
                n += p.r != q.r || p.g != q.g || p.b != q.b;
            }
        }
        return n;
    }

    std::filesystem::path root_;
};

Node& BoxImage(engine::Scene& scene, engine::Vec2 pos, engine::Vec2 size) {
    Node& n = scene.canvas().CreateChild("Box");
    n.anchoredPosition = pos;
    n.sizeDelta = size;
    n.image.emplace();
    n.image->SetSprite(engine::Assets::GetSprite("t/box"));
    return n;
}

// At its own size (200 x 100 pixels) the size step's picture is already the exact one: the
// background of a title screen must not be rasterised twice.
TEST_F(PictureTrimTest, APictureShownAtItsOwnSizeIsRasterisedOnce) {
    std::string error;
    auto target = engine::OffscreenTarget::Create(kW, kH, error);
    ASSERT_TRUE(target) << error;
    engine::Scene scene;
    BoxImage(scene, {0, 0}, {1000, 500});
    int rasterised = 0;
    for (int i = 0; i < 4; ++i) {
        target->Draw(scene);
        rasterised += target->renderer().stats().rasterised;
    }
    EXPECT_EQ(rasterised, 1);
    // At another size the exact picture is still made once it holds still.
    target = engine::OffscreenTarget::Create(kW, kH, error);
    ASSERT_TRUE(target) << error;
    engine::Scene other;
    BoxImage(other, {0, 0}, {900, 450});
    rasterised = 0;
    for (int i = 0; i < 4; ++i) {
        target->Draw(other);
        rasterised += target->renderer().stats().rasterised;
    }
    EXPECT_EQ(rasterised, 2);
}

struct Case {
    const char* name;
    int frames;  // 1: drawn from a size step (stretched); 3: made at its exact size
    std::function<void(Node&)> setup;
};

TEST_F(PictureTrimTest, TrimmedPicturesLandOnTheSamePixels) {
    const Case cases[] = {
        {"exact size", 3, [](Node&) {}},
        {"stretched from a step", 1, [](Node&) {}},
        {"odd place", 3, [](Node& n) { n.anchoredPosition = {13.7f, -41.3f}; }},
        {"horizontal fill", 3,
         [](Node& n) {
             n.image->fillMethod = engine::FillMethod::Horizontal;
             n.image->fillAmount = 0.6f;
         }},
        {"vertical fill from the top", 3,
         [](Node& n) {
             n.image->fillMethod = engine::FillMethod::Vertical;
             n.image->fillOrigin = 1;
             n.image->fillAmount = 0.45f;
         }},
        {"nine-sliced", 3,
         [](Node& n) {
             for (float& s : n.image->slice) s = 20;
             n.sizeDelta = {900, 300};
         }},
        {"nine-sliced from a step", 1, [](Node& n) { for (float& s : n.image->slice) s = 20; }},
        {"scrolled", 3, [](Node& n) { n.image->uvOffset = {0.3f, 0.2f}; }},
        {"mirrored", 3, [](Node& n) { n.localScale = {-1, 1, 1}; }},
        {"half off screen", 3, [](Node& n) { n.anchoredPosition = {-560, 0}; }},
        {"tinted", 3, [](Node& n) { n.image->color = {1, 0.5f, 0.5f, 0.7f}; }},
        {"turned", 3, [](Node& n) { n.Rotate({0, 0, 1}, 30); }},
        {"turned and stretched", 1, [](Node& n) { n.Rotate({0, 0, 1}, -70); }},
        {"radial fill", 3,
         [](Node& n) {
             n.image->fillMethod = engine::FillMethod::Radial360;
             n.image->fillAmount = 0.7f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto build = [&](engine::Scene& scene) { c.setup(BoxImage(scene, {0, 0}, {800, 400})); };
        auto trimmed = Drawn(build, true, c.frames);
        auto whole = Drawn(build, false, c.frames);
        ASSERT_TRUE(trimmed && whole);
        EXPECT_EQ(Differences(*trimmed, *whole), 0);
        // Something of the box shows, so the comparison means something.
        int orange = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) orange += whole->PixelAt(x, y).r > 0.5f;
        }
        EXPECT_GT(orange, 300);
    }
}

TEST_F(PictureTrimTest, TheBoxSitsWhereItsPictureSaysAndFewerPixelsAreCopied) {
    auto build = [](engine::Scene& scene) { BoxImage(scene, {0, 0}, {800, 400}); };
    auto trimmed = Drawn(build, true, 3);
    auto whole = Drawn(build, false, 3);
    ASSERT_TRUE(trimmed && whole);
    // The picture is 160 x 80 pixels centred at (108, 192): from (28, 152); the box inside it
    // from (28 + 48, 152 + 24) to (28 + 112, 152 + 56).
    const Color orange = Color::Bytes(255, 128, 0), background = Color::Bytes(20, 20, 20);
    auto is = [&](int x, int y, Color want) {
        const Color p = trimmed->PixelAt(x, y);
        return std::abs(p.r - want.r) < 0.02f && std::abs(p.g - want.g) < 0.02f && std::abs(p.b - want.b) < 0.02f;
    };
    EXPECT_TRUE(is(77, 177, orange));    // just inside the top left corner
    EXPECT_TRUE(is(138, 206, orange));   // just inside the bottom right corner
    EXPECT_TRUE(is(100, 200, orange));   // inside, clear of the dot
    EXPECT_TRUE(is(75, 190, background));  // just left of the box
    EXPECT_TRUE(is(141, 190, background)); // just right
    EXPECT_TRUE(is(100, 175, background)); // just above
    EXPECT_TRUE(is(100, 209, background)); // just below
    const Color dot = trimmed->PixelAt(124, 184);  // the dot's centre: blue over orange
    EXPECT_GT(dot.b, 0.4f);
    EXPECT_LT(dot.r, 0.6f);
    // Only the 64 x 32 box (0.8 pixels a sprite pixel) is copied, with a pixel of margin round it.
    const long copied = trimmed->renderer().stats().copiedPixels, all = whole->renderer().stats().copiedPixels;
    EXPECT_EQ(all, 160 * 80);
    EXPECT_EQ(copied, (64 + 2) * (32 + 2));
}

}  // namespace
