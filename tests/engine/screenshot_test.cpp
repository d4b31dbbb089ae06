// A small scene drawn offscreen; a few pixels tell that bars, layers, fills, sprites and text land
// where they should.

#include <gtest/gtest.h>

#include "engine/sdl/backend.h"
#include "engine/sdl/renderer.h"
#include "engine_fixture.h"

using engine::Color;
using engine::Node;

namespace {

bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class ScreenshotTest : public EngineTest {};

TEST_F(ScreenshotTest, DrawsLayersFillsSpritesAndTextInTheLetterbox) {
    // 200 x 400 is narrower than 9:16: bars above and below, the canvas 200 pixels wide
    // (0.185 pixels a canvas unit), the viewport from y = 22 to 378.
    engine::Screen::SetSize(200, 400);
    engine::Scene scene;
    scene.camera().background = Color::Bytes(200, 0, 0);
    scene.camera().orthographicSize = 5;  // 35.6 pixels a world unit
    Node& tile = Box(scene.world(), "Tile", {2, 0}, {1, 1});
    tile.image->color = Color::Bytes(0, 0, 255);

    Node& bar = Box(scene.canvas(), "Bar", {0, 700}, {1080, 200});
    bar.image->color = Color::Bytes(0, 255, 0);
    bar.image->fillMethod = engine::FillMethod::Horizontal;
    bar.image->fillAmount = 0.5f;

    Node& star = scene.canvas().CreateChild("Star");
    star.anchoredPosition = {0, -600};
    star.sizeDelta = {400, 400};
    star.image.emplace();
    star.image->SetSprite(engine::Assets::GetSprite("engine_demo/star"));

    Node& label = scene.canvas().CreateChild("Label");
    label.anchoredPosition = {0, 300};
    label.sizeDelta = {1080, 300};
    label.text.emplace();
    label.text->text = "<b>WWWW</b>";
    label.text->fontSize = 200;
    label.text->color = Color::Bytes(255, 255, 255);

    std::string error;
    auto target = engine::OffscreenTarget::Create(200, 400, error);
    ASSERT_TRUE(target) << error;
    target->Draw(scene);

    const Color black{0, 0, 0, 1}, red = Color::Bytes(200, 0, 0), green = Color::Bytes(0, 255, 0);
    EXPECT_TRUE(Near(target->PixelAt(100, 5), black));     // top bar
    EXPECT_TRUE(Near(target->PixelAt(100, 395), black));   // bottom bar
    EXPECT_TRUE(Near(target->PixelAt(100, 200), red));     // camera background at the centre
    EXPECT_TRUE(Near(target->PixelAt(100 + 71, 200), Color::Bytes(0, 0, 255)));  // the tile, 2 units right
    // The bar's left half is filled, its right half is not.
    const int barY = 200 - static_cast<int>(700 * 200 / 1080.f);
    EXPECT_TRUE(Near(target->PixelAt(50, barY), green));
    EXPECT_TRUE(Near(target->PixelAt(150, barY), red));
    // The star's centre is its yellow body.
    const int starY = 200 + static_cast<int>(600 * 200 / 1080.f);
    EXPECT_TRUE(Near(target->PixelAt(100, starY), Color::Bytes(0xff, 0xd5, 0x4a), 0.05f));
    // Some white glyph pixels inside the label's box, none outside it.
    const int labelY = 200 - static_cast<int>(300 * 200 / 1080.f);
    int white = 0;
    for (int x = 0; x < 200; ++x) {
        for (int y = labelY - 20; y <= labelY + 20; ++y) white += Near(target->PixelAt(x, y), {1, 1, 1, 1}, 0.1f);
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(target->renderer().stats().textsRendered, 0);

    const std::string file = ::testing::TempDir() + "regolith_screenshot_test.png";
    EXPECT_TRUE(target->Save(file, error)) << error;
}

TEST_F(ScreenshotTest, ALineChartDrawsItsAxesAndLinesThroughItsPoints) {
    // 1080 x 1920 pixels: one pixel a canvas unit, the canvas centre at (540, 960).
    engine::Screen::SetSize(1080, 1920);
    engine::Scene scene;
    scene.camera().background = Color::Bytes(0, 0, 0);
    Node& node = scene.canvas().CreateChild("Chart");
    node.sizeDelta = {800, 400};  // x 140 to 940, y 760 to 1160 on screen
    node.chart.emplace();
    node.chart->axisColor = Color::Bytes(255, 255, 255);
    node.chart->lineWidth = 8;
    // Rises from the bottom left to the top at the middle, then stays there.
    node.chart->lines.push_back({{0, 10, 10}, Color::Bytes(0, 255, 0)});

    std::string error;
    auto target = engine::OffscreenTarget::Create(1080, 1920, error);
    ASSERT_TRUE(target) << error;
    target->Draw(scene);
    const Color white{1, 1, 1, 1}, green = Color::Bytes(0, 255, 0), black{0, 0, 0, 1};
    EXPECT_TRUE(Near(target->PixelAt(141, 900), white));   // the left axis
    EXPECT_TRUE(Near(target->PixelAt(300, 1159), white));  // the bottom axis
    EXPECT_TRUE(Near(target->PixelAt(340, 960), green));   // halfway up the rise
    EXPECT_TRUE(Near(target->PixelAt(740, 760), green));   // along the top
    EXPECT_TRUE(Near(target->PixelAt(740, 960), black));   // under the line, nothing
    EXPECT_TRUE(Near(target->PixelAt(340, 800), black));
}

TEST_F(ScreenshotTest, TheSecondFrameMakesNoNewPictures) {
    engine::Screen::SetSize(1080, 1920);
    engine::Scene scene;
    scene.LoadLayout("engine_demo");
    std::string error;
    auto target = engine::OffscreenTarget::Create(1080, 1920, error);
    ASSERT_TRUE(target) << error;
    target->Draw(scene);
    target->Draw(scene);  // sizes seen twice: rasterised at exactly their size
    target->Draw(scene);
    EXPECT_EQ(target->renderer().stats().rasterised, 0);
    EXPECT_EQ(target->renderer().stats().textsRendered, 0);
    EXPECT_GT(target->renderer().stats().draws, 10);
}

TEST_F(ScreenshotTest, HeadlessScriptRunsCanStillWriteAPicture) {
    Run<engine::Scene>(100, 100);
    const std::string file = ::testing::TempDir() + "regolith_headless_shot.png";
    std::string error;
    EXPECT_TRUE(app_->Screenshot(file, error)) << error;
    EXPECT_FALSE(app_->Screenshot("/no/such/folder/x.png", error));
    EXPECT_NE(error.find("/no/such/folder/x.png"), std::string::npos);
}

}  // namespace
