// Headless play of a full colony: one step, and one second of play as the frame loop runs it
// (30 frames, one of which steps). Items per second are seconds of play per second.

#include <benchmark/benchmark.h>

#include "full_colony.h"
#include "sim/game_manager.h"
#include "sim/headless_play.h"
#include "sim/time_manager.h"

namespace {
void BM_Step(benchmark::State& state) {
    InstallFullColony();
    GameManager game;
    TimeManager clock;
    for (auto _ : state) game.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Step);

void BM_HeadlessSecondOfPlay(benchmark::State& state) {
    InstallFullColony();
    HeadlessPlay play;
    play.game.Start();
    for (auto _ : state) play.RunSteps(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessSecondOfPlay);
}  // namespace
