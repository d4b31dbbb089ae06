// The colony totals recount and storage spreading on a full colony (every buildable slot built).

#include <benchmark/benchmark.h>

#include <memory>

#include "persist/settings.h"
#include "rules/core.h"
#include "rules/resources.h"
#include "sim/save_data.h"

namespace {
// Deposits get their miner; free land cycles through the other catalogue types.
void InstallFullColony() {
    Settings::Values = Setting{};
    auto data = std::make_unique<SaveData>();
    const auto& rows = BuildingDatas::list();
    size_t next = 0;
    for (int i = 0; i < Core::GridTotal; ++i) {
        Building b(i);
        const int cell = Core::Cell(i);
        std::string id;
        if (cell == 6) id = "WATERMINER";
        if (cell == 7) id = "MINERALMINER";
        if (cell == 8) id = "IRONMINER";
        if (cell == 9) id = "PANTENITEOREMINER";
        if (cell == 1) {
            do id = rows[next++ % rows.size()]->ID;
            while (id.find("MINER") != std::string::npos);
        }
        if (!id.empty()) {
            b.ID = id;
            b.LoadData();
            b.State = Enums::BuildingState::STARTED;
            b.Maintenance = 100;
            b.WorkerBusy = static_cast<float>(b.ConsumptionWorker());
            b.Stored = b.Data->Storage.Value / 2;
        }
        data->Buildings.push_back(std::move(b));
    }
    SaveData::SetInstance(std::move(data));
    SaveData::Instance().UpdateResources();
}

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
