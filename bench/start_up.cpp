// Start-up as a player waits for it, offscreen at 1080 x 1920: from nothing to the first drawn
// frame of the title and of the colony (a new game), through the scenes as the game registers
// them. Each run forgets the sprites first, so files are read and sized afresh; what a process
// makes only once (the synthesised effects, the fonts' files in the page cache) is not repeated.
// The "Kept" runs start as a player's second start-up does: with the large pictures the first one
// rasterised kept in the data folder's cache.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "app/scenes.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"
#include "engine/sdl/raster_file.h"
#include "game/session.h"
#include "persist/helper.h"
#include "ui/sound_manager.h"

namespace {

// One start-up to the first frame of a scene; an error's text when it cannot be made.
std::string StartOnce(int sceneIndex) {
    engine::Assets::SetRoot(REGOLITH_SOURCE_ASSETS);
    engine::Assets::Reset();
    GameSession session;
    session.seed = 1;
    session.resetGame = true;
    RegisterScenes(session);
    std::string error;
    auto backend = engine::OffscreenBackend::Create(1080, 1920, error);
    if (!backend) return error;
    engine::App app(std::move(backend));
    if (!app.Start(sceneIndex)) return "no scene";
    app.Frame();
    app.Shutdown();
    engine::SceneManager::Reset();
    return {};
}

void FirstFrame(benchmark::State& state, int sceneIndex, bool kept = false) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("regolith-bench-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Helper::SetDataDir(dir);
    Helper::SetWritesEnabled(false);
    SoundManager::SetMusicHeard(false);
    engine::raster_file::SetFolder(kept ? dir / "cache" : std::filesystem::path(), kept);
    std::string error = kept ? StartOnce(sceneIndex) : std::string();
    for (auto _ : state) {
        if (error.empty()) error = StartOnce(sceneIndex);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    engine::raster_file::SetFolder({}, false);
    std::filesystem::remove_all(dir);
}

void BM_StartUpToTitle(benchmark::State& state) { FirstFrame(state, kTitleSceneIndex); }
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);

void BM_StartUpToColony(benchmark::State& state) { FirstFrame(state, kColonySceneIndex); }
BENCHMARK(BM_StartUpToColony)->Unit(benchmark::kMillisecond);

void BM_StartUpToTitleKept(benchmark::State& state) { FirstFrame(state, kTitleSceneIndex, true); }
BENCHMARK(BM_StartUpToTitleKept)->Unit(benchmark::kMillisecond);

}  // namespace
