// The full colony drawn offscreen as the game draws it (only what changed since the last frame)
// against the same scene drawn whole, pixel for pixel: as it plays, with the construction menu
// open, after drags of the map, after a slot changed, and after a zoom; and the same in a window
// drawn by the software renderer into its own surface.

#include <gtest/gtest.h>

#include <SDL_rect.h>

#include <cmath>
#include <functional>
#include <vector>

#include "colony_fixture.h"
#include "engine/sdl/backend.h"
#include "engine/sdl/renderer.h"

namespace {

// Every frame goes to two offscreen pictures: the one drawn as the game draws it and one drawn
// whole. Both renderers see the same frames, so they make the same pictures.
class TwoPictures : public engine::Backend {
public:
    TwoPictures(int w, int h, std::string& error)
        : shown(engine::OffscreenTarget::Create(w, h, error)), whole(engine::OffscreenTarget::Create(w, h, error)), w_(w), h_(h) {
        if (whole) whole->renderer().redrawWhole = true;
    }
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Present(engine::Scene& scene) override {
        shown->Draw(scene);
        whole->Draw(scene);
    }
    bool SavePng(engine::Scene&, const std::string&, std::string& error) override {
        error = "not here";
        return false;
    }
    std::unique_ptr<engine::OffscreenTarget> shown, whole;

private:
    int w_, h_;
};

class PartialRedrawTest : public ColonySceneTest {
protected:
    static constexpr int kW = 1080, kH = 1920;

    void SetUp() override {
        ColonySceneTest::SetUp();
        std::filesystem::copy_file(REGOLITH_TEST_DATA "/full_colony/save0.dat", dir / "save0.dat");
        std::string error;
        auto backend = std::make_unique<TwoPictures>(kW, kH, error);
        ASSERT_TRUE(backend->shown && backend->whole) << error;
        shown = &backend->shown->renderer();
        shownPixel = [target = backend->shown.get()](int x, int y) { return target->PixelAt(x, y); };
        reference = backend->whole.get();
        StartOn(std::move(backend));
        Frames(90);  // the opening zoom
    }

    // The pixels that differ between the game's picture and the same frame drawn whole.
    int Differences() {
        int differ = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const engine::Color a = shownPixel(x, y), b = reference->PixelAt(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b || (shownAlpha && a.a != b.a)) {
                    if (differ++ == 0) ADD_FAILURE() << "first difference at " << x << "," << y;
                }
            }
        }
        return differ;
    }

    // As it plays, the map's animations redraw a part of the screen, not all of it; then the
    // construction menu opens and closes by taps. Every frame looks as if drawn whole.
    void PlayAndToggleTheMenu() {
        Frames(5);
        EXPECT_GT(shown->stats().redrawnPixels, 0);
        EXPECT_LT(shown->stats().redrawnPixels, kW * kH / 2);
        EXPECT_EQ(Differences(), 0);

        TapNode("btnMenuConstruction");
        Frames(30);
        ASSERT_TRUE(Shown("MenuConstruction"));
        EXPECT_EQ(Differences(), 0);
        TapNode("MenuConstruction/BtnClose");
        Frames(5);
        EXPECT_EQ(Differences(), 0);
    }

    // A building in view demolished: its slot looks as if drawn whole.
    void DemolishInView() {
        const int slot = SlotInView();
        ASSERT_GE(slot, 0);
        ASSERT_EQ(Script("demolish " + std::to_string(slot) + "\n"), 0) << err.str();
        Frames(2);
        EXPECT_TRUE(Data().Buildings[static_cast<size_t>(slot)].ID.empty());
        EXPECT_EQ(Differences(), 0);
    }

    // A node's rectangle in screen pixels, y down.
    SDL_Rect OnScreen(const std::string& path) {
        const engine::Node& n = Node(path);
        const engine::Rect r = n.LocalRect();
        const engine::Vec2 a = n.view.toScreen.Apply({r.x, r.y}), b = n.view.toScreen.Apply({r.x + r.w, r.y + r.h});
        return {static_cast<int>(std::lround(std::min(a.x, b.x))), static_cast<int>(std::lround(std::min(a.y, b.y))),
                static_cast<int>(std::lround(std::abs(b.x - a.x))), static_cast<int>(std::lround(std::abs(b.y - a.y)))};
    }
    // Whether a pan drew again less than half of a panel that stood still over the moving map: of
    // the target's rectangles the frame changed, those after the moved view that comes first.
    bool PanDrewLittleOf(const std::string& path) {
        const SDL_Rect panel = OnScreen(path);
        long pixels = 0;
        const std::vector<SDL_Rect>& changed = shown->changed();
        for (size_t i = 1; i < changed.size(); ++i) {
            SDL_Rect in;
            if (SDL_IntersectRect(&changed[i], &panel, &in)) pixels += static_cast<long>(in.w) * in.h;
        }
        return pixels * 2 < static_cast<long>(panel.w) * panel.h;
    }

    // A built slot whose picture is near the middle of the screen.
    int SlotInView() {
        colony->UpdateView();
        for (int n = 0; n < Core::GridTotal; ++n) {
            if (Data().Buildings[static_cast<size_t>(n)].ID.empty()) continue;
            const engine::Vec2 p = colony->ScreenCenter(Node("Slot" + std::to_string(n)));
            if (std::abs(p.x - kW / 2.f) < 200 && std::abs(p.y - kH / 2.f) < 300) return n;
        }
        return -1;
    }

    // Drags the map by this much, a frame for the press, the move and the release.
    void Drag(engine::Vec2 by, const std::function<void()>& moved = {}) {
        const engine::Vec2 from{kW / 2.f, kH / 2.f};
        engine::Input::QueueDown(1, from);
        Frames(1);
        engine::Input::QueueMove(1, from + by);
        Frames(1);
        if (moved) moved();
        engine::Input::QueueUp(1, from + by);
        Frames(1);
    }

    engine::Renderer* shown = nullptr;                   // draws what the player sees...
    std::function<engine::Color(int, int)> shownPixel;   // ...which is this
    bool shownAlpha = true;                              // (a window's pixels have no alpha)
    engine::OffscreenTarget* reference = nullptr;        // every frame drawn whole
};

// The game's frames in a window with the software renderer (the desktop without a graphics
// device), and every frame drawn whole offscreen beside it.
class WindowAndWhole : public engine::Backend {
public:
    WindowAndWhole(int w, int h, std::string& error)
        : window(engine::WindowBackend::Create(w, h, error)), whole(engine::OffscreenTarget::Create(w, h, error)) {
        if (whole) whole->renderer().redrawWhole = true;
    }
    void PollEvents() override { window->PollEvents(); }
    int Width() const override { return window->Width(); }
    int Height() const override { return window->Height(); }
    void Present(engine::Scene& scene) override {
        window->Present(scene);
        whole->Draw(scene);
    }
    bool SavePng(engine::Scene&, const std::string&, std::string& error) override {
        error = "not here";
        return false;
    }
    std::unique_ptr<engine::WindowBackend> window;
    std::unique_ptr<engine::OffscreenTarget> whole;
};

class WindowPartialRedrawTest : public PartialRedrawTest {
protected:
    void SetUp() override {
        ColonySceneTest::SetUp();
        std::filesystem::copy_file(REGOLITH_TEST_DATA "/full_colony/save0.dat", dir / "save0.dat");
        std::string error;
        auto backend = std::make_unique<WindowAndWhole>(kW, kH, error);
        ASSERT_TRUE(backend->window && backend->whole) << error;
        if (backend->window->Accelerated()) GTEST_SKIP() << "the window has an accelerated renderer here";
        ASSERT_EQ(backend->Width(), kW);
        ASSERT_EQ(backend->Height(), kH);
        shown = &backend->window->renderer();
        shownPixel = [window = backend->window.get()](int x, int y) { return window->PixelAt(x, y); };
        shownAlpha = false;
        reference = backend->whole.get();
        StartOn(std::move(backend));
        Frames(90);
    }
};

TEST_F(PartialRedrawTest, EveryFrameLooksAsIfDrawnWhole) {
    ASSERT_NO_FATAL_FAILURE(PlayAndToggleTheMenu());

    // A drag of the map moves every slot.
    const engine::Vec3 before = colony->camera().position;
    Drag({120, 70});
    ASSERT_NE(colony->camera().position.x, before.x);
    EXPECT_EQ(Differences(), 0);

    ASSERT_NO_FATAL_FAILURE(DemolishInView());
}

TEST_F(PartialRedrawTest, PansMoveThePictureAndLookAsIfDrawnWhole) {
    const engine::Renderer::Stats& drawn = shown->stats();
    // A small drag moves what is drawn and draws again only what came into view and what the
    // moved pictures do not cover.
    {
        const engine::Vec2 from{kW / 2.f, kH / 2.f};
        engine::Input::QueueDown(1, from);
        Frames(1);
        engine::Input::QueueMove(1, from + engine::Vec2{3, 0});
        Frames(1);
        EXPECT_NE(drawn.shiftX, 0);
        EXPECT_LT(drawn.redrawnPixels, kW * kH * 3 / 4);
        // The opaque message box stands still over the moving map: of it only what changed on
        // it (the text it types) is drawn again.
        ASSERT_TRUE(Shown("MessageBox"));
        EXPECT_TRUE(PanDrewLittleOf("MessageBox/HudMessageBack"));
        EXPECT_EQ(Differences(), 0);
        engine::Input::QueueUp(1, from + engine::Vec2{3, 0});
        Frames(1);
    }
    // Small and large, every way: each frame that moved looks as a whole frame would.
    const engine::Vec2 drags[] = {{0, -5}, {-40, 25}, {260, 0}, {0, 480}, {-300, 200}};
    for (const engine::Vec2 by : drags) {
        SCOPED_TRACE(testing::Message() << "drag " << by.x << "," << by.y);
        const engine::Vec3 before = colony->camera().position;
        const engine::Vec2 from{kW / 2.f, kH / 2.f};
        engine::Input::QueueDown(1, from);
        Frames(1);
        engine::Input::QueueMove(1, from + by);
        Frames(1);
        ASSERT_NE(colony->camera().position.x + colony->camera().position.y, before.x + before.y);
        EXPECT_EQ(Differences(), 0);
        engine::Input::QueueUp(1, from + by);
        Frames(1);
        EXPECT_EQ(Differences(), 0);
    }

    // A pan and a slot change in the same frame.
    const int slot = SlotInView();
    ASSERT_GE(slot, 0);
    const engine::Vec2 from{kW / 2.f, kH / 2.f};
    engine::Input::QueueDown(1, from);
    Frames(1);
    engine::Input::QueueMove(1, from + engine::Vec2{-60, 30});
    ASSERT_EQ(Script("demolish " + std::to_string(slot) + "\n"), 0) << err.str();
    EXPECT_TRUE(Data().Buildings[static_cast<size_t>(slot)].ID.empty());
    EXPECT_EQ(Differences(), 0);
    engine::Input::QueueUp(1, from + engine::Vec2{-60, 30});
    Frames(1);

    // A zoom draws the map again, and the frames after it are its own.
    const float size = colony->camera().orthographicSize;
    ASSERT_EQ(Script("key Minus\n"), 0) << err.str();
    Frames(1);
    ASSERT_NE(colony->camera().orthographicSize, size);
    EXPECT_EQ(Differences(), 0);
    Frames(20);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(PartialRedrawTest, AFrameThatChangedNothingDrawsNothing) {
    Frames(2);
    engine::Renderer& renderer = *shown;
    // The same scene again, as a paused colony under no animation shows it (once a picture
    // that came in at a size step has its exact one).
    renderer.Draw(*colony);
    EXPECT_FALSE(renderer.Draw(*colony));
    EXPECT_EQ(renderer.stats().drawn, 0);
    EXPECT_EQ(renderer.stats().redrawnPixels, 0);
    EXPECT_GT(renderer.stats().draws, 0);  // the frame is still made of its calls
    // Pixels lost: drawn whole once.
    renderer.Invalidate();
    EXPECT_TRUE(renderer.Draw(*colony));
    EXPECT_EQ(renderer.stats().redrawnPixels, kW * kH);
}

// In the window too the pixels still right move on a pan, and every frame looks as if drawn whole:
// as it plays, with the construction menu opened and closed by taps, after drags and a demolition.
TEST_F(WindowPartialRedrawTest, PansMoveTheWindowsPixelsAndEveryFrameLooksAsIfDrawnWhole) {
    const engine::Renderer::Stats& drawn = shown->stats();
    ASSERT_NO_FATAL_FAILURE(PlayAndToggleTheMenu());

    Drag({3, 0}, [&] {
        EXPECT_EQ(drawn.shiftX, 3);
        EXPECT_LT(drawn.redrawnPixels, kW * kH * 3 / 4);
        // What goes to the screen: the moved view, then what was drawn again inside it.
        ASSERT_FALSE(shown->changed().empty());
        EXPECT_EQ(shown->changed().front().w, kW);
        ASSERT_TRUE(Shown("MessageBox"));
        EXPECT_TRUE(PanDrewLittleOf("MessageBox/HudMessageBack"));
        EXPECT_EQ(Differences(), 0);
    });
    // Small drags move the pixels; a long one may draw the frame whole, looking the same.
    const struct {
        engine::Vec2 by;
        bool moves;
    } drags[] = {{{0, -5}, true}, {{-40, 25}, true}, {{260, 0}, false}};
    for (const auto& [by, moves] : drags) {
        SCOPED_TRACE(testing::Message() << "drag " << by.x << "," << by.y);
        Drag(by, [&] {
            if (moves) {
                EXPECT_TRUE(drawn.shiftX != 0 || drawn.shiftY != 0);
            }
            EXPECT_EQ(Differences(), 0);
        });
        EXPECT_EQ(Differences(), 0);
    }

    ASSERT_NO_FATAL_FAILURE(DemolishInView());
}

}  // namespace
