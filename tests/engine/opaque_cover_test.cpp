// A change under nothing but an opaque panel draws the panel and what is on it, not the pictures
// the panel hides, and the frame still looks as if drawn whole; a picture changing wholly under the
// panel draws nothing at all. A flash on whole pixels redraws only its own pixels.

#include <gtest/gtest.h>

#include <SDL_rect.h>

#include <string>

#include "engine/sdl/backend.h"
#include "engine/sdl/renderer.h"
#include "engine_fixture.h"

namespace {

constexpr int kW = 540, kH = 960;  // half a pixel a canvas unit
constexpr int kHidden = 40;         // pictures under the panel

class OpaqueCoverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(kW, kH);
        std::string error;
        shown_ = engine::OffscreenTarget::Create(kW, kH, error);
        whole_ = engine::OffscreenTarget::Create(kW, kH, error);
        ASSERT_TRUE(shown_ && whole_) << error;
        whole_->renderer().redrawWhole = true;
        scene_.camera().background = engine::Color::Bytes(20, 30, 40);
        for (int i = 0; i < kHidden; ++i) {
            engine::Node& n = scene_.canvas().CreateChild("Under" + std::to_string(i));
            n.anchoredPosition = {static_cast<float>(i % 8 * 80 - 280), static_cast<float>(i / 8 * 60 - 120)};
            n.sizeDelta = {300, 200};
            n.image.emplace();
            n.image->SetSprite(engine::Assets::GetSprite("Sprites/ui/button_green"));
            ASSERT_NE(n.image->sprite, nullptr);
        }
        // An opaque panel on whole pixels over all of them, with a label that changes.
        engine::Node& panel = scene_.canvas().CreateChild("Panel");
        panel.sizeDelta = {1000, 600};
        panel.image.emplace();
        panel.image->flat = true;
        panel.image->color = engine::Color::Bytes(13, 20, 28);
        engine::Node& label = panel.CreateChild("Label");
        label.sizeDelta = {900, 120};
        label.text.emplace();
        label.text->color = engine::Color::Bytes(230, 242, 255);
        label.text->text = "Panel";
        label_ = &label;
        Draw();
        Draw();
    }

    void Draw() {
        shown_->Draw(scene_);
        whole_->Draw(scene_);
    }

    int Differences() const {
        int n = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const engine::Color a = shown_->PixelAt(x, y), b = whole_->PixelAt(x, y);
                n += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
            }
        }
        return n;
    }

    engine::Scene scene_;
    std::unique_ptr<engine::OffscreenTarget> shown_, whole_;
    engine::Node* label_ = nullptr;
};

TEST_F(OpaqueCoverTest, ALabelChangedOnAnOpaquePanelDrawsOnlyThePanelAndTheLabel) {
    const engine::Renderer::Stats& stats = shown_->renderer().stats();
    ASSERT_GT(stats.draws, kHidden);
    for (const char* text : {"Panel.", "Panel..", "A longer line of text"}) {
        SCOPED_TRACE(text);
        label_->text->text = text;
        Draw();
        EXPECT_GT(stats.drawn, 0);
        EXPECT_LE(stats.drawn, 4);  // the panel and the label, for the old text's place and the new
        EXPECT_EQ(Differences(), 0);
    }
}

TEST_F(OpaqueCoverTest, APictureChangingUnderThePanelDrawsOnlyWhatStandsOutOfIt) {
    const engine::Renderer::Stats& stats = shown_->renderer().stats();
    // The panel's pixels: 1000 x 600 canvas units at half a pixel each, in the middle.
    const SDL_Rect panel{(kW - 500) / 2, (kH - 300) / 2, 500, 300};
    struct Case {
        const char* what;
        int picture;
        engine::Vec2 moveBy;
        engine::Color color;
        bool standsOut;  // whether the picture reaches out of the panel, before or after the change
    };
    const engine::Color plain{1, 1, 1, 1};
    for (const Case& c : {Case{"tinted", 5, {0, 0}, engine::Color::Bytes(120, 200, 255), false},
                          Case{"moved a little", 12, {6, -4}, plain, false},
                          Case{"moved out to the left", 0, {-220, 0}, plain, true},
                          Case{"moved back in", 0, {220, 0}, plain, true}}) {
        SCOPED_TRACE(c.what);
        engine::Node& n = *scene_.canvas().Find("Under" + std::to_string(c.picture));
        n.anchoredPosition = n.anchoredPosition + c.moveBy;
        n.image->color = c.color;
        Draw();
        EXPECT_EQ(Differences(), 0);
        if (!c.standsOut) {
            EXPECT_EQ(stats.redrawnPixels, 0);
            continue;
        }
        ASSERT_GT(stats.redrawnPixels, 0);
        for (const SDL_Rect& r : shown_->renderer().changed()) {
            EXPECT_FALSE(SDL_HasIntersection(&r, &panel)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
    }
}

TEST_F(OpaqueCoverTest, AFillFlashingOnWholePixelsRedrawsExactlyItsPixels) {
    const engine::Renderer::Stats& stats = shown_->renderer().stats();
    // Canvas units are half pixels and the canvas's centre is at (270, 480): an even position and
    // size land on whole pixels, an odd one on half pixels.
    struct Case {
        float x, y, w, h;
        long pixels;  // redrawn when its colour changes; 0 where it is not on whole pixels
    };
    for (const Case& c : {Case{-400, -700, 60, 40, 30 * 20}, Case{420, 800, 4, 4, 2 * 2}, Case{-480, 880, 100, 56, 50 * 28},
                          Case{-401, -700, 60, 40, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        engine::Node& flash = scene_.canvas().CreateChild("Flash");
        flash.anchoredPosition = {c.x, c.y};
        flash.sizeDelta = {c.w, c.h};
        flash.image.emplace();
        flash.image->flat = true;
        flash.image->color = engine::Color::Bytes(200, 40, 40);
        Draw();
        for (const auto& color : {engine::Color::Bytes(40, 200, 40), engine::Color::Bytes(40, 40, 200, 128)}) {
            flash.image->color = color;
            Draw();
            EXPECT_EQ(Differences(), 0);
            if (c.pixels > 0) {
                EXPECT_EQ(stats.redrawnPixels, c.pixels);
            }
        }
        scene_.canvas().RemoveChild(flash);
        Draw();
        EXPECT_EQ(Differences(), 0);
    }
}

}  // namespace
