// The colony totals recount and storage spreading on a full colony (every buildable slot built).

#include <benchmark/benchmark.h>

#include "full_colony.h"
#include "rules/resources.h"

namespace {
void BM_UpdateResources(benchmark::State& state) {
    InstallFullColony();
    for (auto _ : state) SaveData::Instance().UpdateResources();
}
BENCHMARK(BM_UpdateResources);

void BM_UpdateStorages(benchmark::State& state) {
    InstallFullColony();
    float sign = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveData::Instance().UpdateStorages(Enums::Resource::Water, sign * 3));
        sign = -sign;
    }
}
BENCHMARK(BM_UpdateStorages);
}  // namespace
