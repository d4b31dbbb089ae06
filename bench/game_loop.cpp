// Headless play of a full colony: one step, and one second of play as the frame loop runs it
// (30 frames, one of which steps). Items per second are seconds of play per second. The colony
// is never saved, so no disk work is measured.

#include <benchmark/benchmark.h>

#include "full_colony.h"
#include "game/game_manager.h"

namespace {
void BM_Step(benchmark::State& state) {
    Colony colony{1};
    InstallFullColony(colony);
    GameManager game(colony);
    for (auto _ : state) game.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Step);

// The loop's side of the frames: 30 frames of scene time, the first of which steps.
void BM_HeadlessSecondOfPlay(benchmark::State& state) {
    Colony colony{1};
    InstallFullColony(colony);
    GameManager game(colony);
    game.Start();
    long long frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i, ++frame) game.Frame(static_cast<float>(static_cast<double>(frame) / 30.0));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessSecondOfPlay);
}  // namespace
