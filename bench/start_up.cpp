// Start-up as a player waits for it, offscreen at 1080 x 1920: from nothing to the first drawn
// frame of the title and of the colony (a new game), through the scenes as the game registers
// them. Each run forgets the sprites first, so files are read and sized afresh; what a process
// makes only once (the synthesised effects, the fonts' files in the page cache) is not repeated.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "app/scenes.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"
#include "game/session.h"
#include "persist/helper.h"
#include "ui/sound_manager.h"

namespace {

void FirstFrame(benchmark::State& state, int sceneIndex) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("regolith-bench-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Helper::SetDataDir(dir);
    Helper::SetWritesEnabled(false);
    SoundManager::SetMusicHeard(false);
    for (auto _ : state) {
        engine::Assets::SetRoot(REGOLITH_SOURCE_ASSETS);
        engine::Assets::Reset();
        GameSession session;
        session.seed = 1;
        session.resetGame = true;
        RegisterScenes(session);
        std::string error;
        auto backend = engine::OffscreenBackend::Create(1080, 1920, error);
        if (!backend) {
            state.SkipWithError(error.c_str());
            break;
        }
        engine::App app(std::move(backend));
        if (!app.Start(sceneIndex)) {
            state.SkipWithError("no scene");
            break;
        }
        app.Frame();
        app.Shutdown();
        engine::SceneManager::Reset();
    }
    std::filesystem::remove_all(dir);
}

void BM_StartUpToTitle(benchmark::State& state) { FirstFrame(state, kTitleSceneIndex); }
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);

void BM_StartUpToColony(benchmark::State& state) { FirstFrame(state, kColonySceneIndex); }
BENCHMARK(BM_StartUpToColony)->Unit(benchmark::kMillisecond);

}  // namespace
