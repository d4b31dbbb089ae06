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

// The full colony as a long-played game: the starting colony's ships (two contracts away, the
// trade ship landed), level 30, the walkthrough and the first three objective sets behind it.
// tests/data/full_colony/save0.dat is this colony as the game saved it.
inline void InstallPlayedFullColony(Colony& colony) {
    InstallFullColony(colony);
    SaveData defaults;
    defaults.SetDefaults();
    SaveData& data = colony.data;
    data.Spaceship0 = defaults.Spaceship0;
    data.Spaceship1 = defaults.Spaceship1;
    data.Spaceship2 = defaults.Spaceship2;
    data.Xp.Level = 30;
    data.Xp.Value = data.Xp.LowerLimit() + 1000.0f;
    data.msgIndex = 8;
    data.objectiveSet = 3;
    data.credit = 250000.0f;
    colony.UpdateResources();
}
