// Making the ambient tracks, which happens once per process when the first sound player starts.

#include <benchmark/benchmark.h>

#include "ui/sound_manager.h"

static void BM_SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state) {
        auto clips = SynthesiseMusic();
        benchmark::DoNotOptimize(clips);
    }
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMillisecond);
