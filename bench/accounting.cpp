// The colony totals recount and storage spreading on a full colony (every buildable slot built).

#include <benchmark/benchmark.h>

#include "full_colony.h"
#include "rules/resources.h"

namespace {
void BM_UpdateResources(benchmark::State& state) {
    Colony colony{1};
    InstallFullColony(colony);
    for (auto _ : state) colony.UpdateResources();
}
BENCHMARK(BM_UpdateResources);

void BM_UpdateStorages(benchmark::State& state) {
    Colony colony{1};
    InstallFullColony(colony);
    float sign = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(colony.UpdateStorages(Enums::Resource::Water, sign * 3));
        sign = -sign;
    }
}
BENCHMARK(BM_UpdateStorages);
}  // namespace

// One production cycle of the full colony, as every second step of the loop runs it (the
// colony's stores settle after the first few cycles).
namespace {
void BM_ProductionCycle(benchmark::State& state) {
    Colony colony{1};
    InstallFullColony(colony);
    for (auto _ : state) colony.ProductionCycle();
}
BENCHMARK(BM_ProductionCycle);
}  // namespace
