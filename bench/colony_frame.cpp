// One frame of the colony scene on a full colony (every buildable slot built), 1080 x 1920:
// the scene's own work headless, and the same frame drawn by the software renderer: as it plays,
// with the construction menu open, after a camera pan, and drawn again with nothing changed; and
// in a window, where there is a display.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "engine/app.h"
#include "engine/application.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"
#include "engine/sdl/renderer.h"
#include "full_colony.h"
#include "game/session.h"
#include "persist/helper.h"
#include "ui/colony_scene.h"
#include "ui/game_view.h"
#include "ui/menu_manager.h"

namespace {

// The colony scene after its opening zoom, with a full colony drawn on the map.
ColonyScene& FullColonyScene(engine::App& app, GameSession& session) {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("regolith-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Helper::SetDataDir(dir);
    engine::Assets::SetRoot(REGOLITH_SOURCE_ASSETS);
    session.seed = 1;
    engine::SceneManager::Register(0, [&session] { return std::make_unique<ColonyScene>(session); });
    app.Start(0);
    auto& colony = static_cast<ColonyScene&>(*engine::SceneManager::ActiveScene());
    InstallFullColony(colony.colony());
    for (int n = 0; n < Core::GridTotal; ++n) colony.view().SetBuildingImage(n);
    for (int i = 0; i < 90; ++i) app.Frame();
    return colony;
}

void BM_ColonyFrameHeadless(benchmark::State& state) {
    GameSession session;
    engine::App app(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    FullColonyScene(app, session);
    for (auto _ : state) app.Frame();
    engine::SceneManager::Reset();
}
BENCHMARK(BM_ColonyFrameHeadless)->Unit(benchmark::kMillisecond);

enum class Case { Plays, Menu, Pan, Still };

// The measured frame on its own, so that an instruction count can be taken of it alone
// (valgrind --tool=callgrind --toggle-collect='*OneFrame*').
[[gnu::noinline]] void OneFrame(engine::App& app, engine::Backend& backend, ColonyScene& scene, Case what) {
    if (what == Case::Still) {
        backend.Present(scene);  // the same scene again: nothing changed since the last one
    } else {
        app.Frame();
    }
}

void Frames(benchmark::State& state, std::unique_ptr<engine::Backend> owned, engine::Renderer& renderer, Case what) {
    engine::Backend& backend = *owned;
    const bool window = backend.RealTime();
    GameSession session;
    engine::App app(std::move(owned));
    ColonyScene& scene = FullColonyScene(app, session);
    if (window) {
        // A window's frames go by the clock: no sleep between them, and the opening zoom over.
        engine::Application::SetTargetFrameRate(1000000);
        for (const double end = backend.Now() + 3; backend.Now() < end;) app.Frame();
    }
    if (what == Case::Menu) {
        scene.menus().OpenMenu(Enums::Menu::Construction);
        for (int i = 0; i < 30; ++i) app.Frame();
    }
    long rasterised = 0;
    float step = 0.05f;
    for (auto _ : state) {
        if (what == Case::Pan) {
            scene.camera().position.x += step;  // to and fro, a small drag a frame
            step = -step;
        }
        OneFrame(app, backend, scene, what);
        rasterised += renderer.stats().rasterised;
    }
    state.counters["draws"] = renderer.stats().draws;
    state.counters["pixels"] = static_cast<double>(renderer.stats().copiedPixels);
    // What the last frame drew again: calls carried out and target pixels redrawn, and how far it
    // moved the pixels still right.
    state.counters["drawn"] = renderer.stats().drawn;
    state.counters["redrawn"] = static_cast<double>(renderer.stats().redrawnPixels);
    state.counters["shiftX"] = renderer.stats().shiftX;
    state.counters["pictureMB"] = static_cast<double>(renderer.stats().pictureBytes) / (1 << 20);
    // Pictures made per frame: a frame that changes nothing should make none.
    state.counters["rasterised"] = benchmark::Counter(static_cast<double>(rasterised), benchmark::Counter::kAvgIterations);
    engine::Application::SetTargetFrameRate(-1);
    engine::SceneManager::Reset();
}

void SoftwareFrames(benchmark::State& state, Case what) {
    std::string error;
    auto backend = engine::OffscreenBackend::Create(1080, 1920, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Renderer& renderer = backend->target().renderer();
    Frames(state, std::move(backend), renderer, what);
}

// The same in a window (under Xvfb: xvfb-run -s "-screen 0 1080x1920x24"), where without a
// graphics device SDL's software renderer draws into the window's surface.
void WindowFrames(benchmark::State& state, Case what) {
    std::string error;
    auto backend = engine::WindowBackend::Create(1080, 1920, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Renderer& renderer = backend->renderer();
    state.SetLabel(backend->Accelerated() ? "accelerated" : "software");
    Frames(state, std::move(backend), renderer, what);
}

void BM_ColonyFrameSoftware(benchmark::State& state) { SoftwareFrames(state, Case::Plays); }
BENCHMARK(BM_ColonyFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_ColonyFrameSoftwareMenu(benchmark::State& state) { SoftwareFrames(state, Case::Menu); }
BENCHMARK(BM_ColonyFrameSoftwareMenu)->Unit(benchmark::kMillisecond);

void BM_ColonyFrameSoftwarePan(benchmark::State& state) { SoftwareFrames(state, Case::Pan); }
BENCHMARK(BM_ColonyFrameSoftwarePan)->Unit(benchmark::kMillisecond);

void BM_ColonyFrameSoftwareStill(benchmark::State& state) { SoftwareFrames(state, Case::Still); }
BENCHMARK(BM_ColonyFrameSoftwareStill)->Unit(benchmark::kMillisecond);

void BM_ColonyFrameWindow(benchmark::State& state) { WindowFrames(state, Case::Plays); }
BENCHMARK(BM_ColonyFrameWindow)->Unit(benchmark::kMillisecond);

void BM_ColonyFrameWindowMenu(benchmark::State& state) { WindowFrames(state, Case::Menu); }
BENCHMARK(BM_ColonyFrameWindowMenu)->Unit(benchmark::kMillisecond);

void BM_ColonyFrameWindowPan(benchmark::State& state) { WindowFrames(state, Case::Pan); }
BENCHMARK(BM_ColonyFrameWindowPan)->Unit(benchmark::kMillisecond);

}  // namespace
