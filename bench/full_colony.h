#pragma once
// A full colony for the benchmarks: every buildable slot built and running, stores half full.

#include <memory>
#include <string>

#include "persist/settings.h"
#include "rules/core.h"
#include "sim/colony.h"

// Deposits get their miner; free land cycles through the other catalogue types. The colony
// loads it as a save and recounts its totals.
inline void InstallFullColony(Colony& colony) {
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
    colony.Load(std::move(data));
    colony.UpdateResources();
}
