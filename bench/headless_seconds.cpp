// `regolith --headless --seconds N` on the full colony of tests/data/full_colony, through the
// game's own mode (RunEngine): the scene, the rules, the minute autosaves with their disk work
// and the closing save. Items per second are seconds of play per second of wall time (the
// fsyncs are waits, not work). Beside it, the same colony scene played through its frames, as
// --seconds played before its frames went unseen.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/engine_modes.h"
#include "app/options.h"
#include "app/scenes.h"
#include "engine/app.h"
#include "engine/scene.h"
#include "game/session.h"
#include "persist/helper.h"
#include "ui/colony_scene.h"

namespace fs = std::filesystem;

namespace {

// A data folder holding only the full colony's save.
fs::path FreshDataDir() {
    const fs::path dir = fs::temp_directory_path() / ("regolith-bench-seconds-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(REGOLITH_BENCH_DATA "/full_colony/save0.dat", dir / "save0.dat");
    Helper::SetDataDir(dir);
    return dir;
}

void BM_HeadlessSeconds(benchmark::State& state) {
    Options o;
    o.headless = true;
    o.seed = 1;
    o.seconds = state.range(0);
    std::ostringstream summary;
    std::streambuf* out = std::cout.rdbuf(summary.rdbuf());
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = FreshDataDir();
        state.ResumeTiming();
        if (RunEngine(o) != 0) state.SkipWithError("the headless run failed");
    }
    std::cout.rdbuf(out);
    fs::remove_all(Helper::DataDir());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeadlessSeconds)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same play on one colony scene, through the frames (0) or unseen (1), autosaves included.
void BM_ColonySceneSeconds(benchmark::State& state) {
    const fs::path dir = FreshDataDir();
    GameSession session;
    session.seed = 1;
    session.withMapViews = false;
    RegisterScenes(session);
    {
        engine::App app(std::make_unique<engine::HeadlessBackend>(1080, 1920));
        app.Start(kColonySceneIndex);
        for (auto _ : state) {
            if (state.range(0)) {
                ColonyScene::RunStepsUnseen(app, 60);
            } else {
                ColonyScene::RunSteps(app, 60);
            }
        }
        state.SetItemsProcessed(state.iterations() * 60);
    }
    engine::SceneManager::Reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_ColonySceneSeconds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
