#pragma once
// Every static holder of the colony back to a fresh process: no colony, fresh registry totals,
// indicators at 0, nothing queued, no seams, the objectives file unread, a fixed random seed.
// Fakes install and remove themselves.
// The settings are set in memory, so that texts come from the English table and no test reads or
// writes a settings file.

#include <gtest/gtest.h>

#include <string>

#include "persist/labels.h"
#include "game/save_data_manager.h"
#include "persist/settings.h"
#include "progress/analytics_reporter.h"
#include "progress/experience.h"
#include "sim/kpi.h"
#include "progress/objectives.h"
#include "rules/resources.h"
#include "game/game_manager.h"
#include "sim/random.h"
#include "sim/save_data.h"

inline void ResetColonyState() {
    SaveData::Reset();
    Resources::Reset();
    KPI::Reset();
    Experience::Reset();
    Objectives::Reset();
    AnalyticsReporter::SessionSeconds = nullptr;
    Random::Seed(1);
    Settings::Values = Setting{};
    Labels::Reset();
    LoopSeams::Reset();
    SaveDataManager::Reset();
}

// Installs a colony of 484 empty slots (no starting buildings) as the instance.
inline SaveData& InstallEmptyColony() {
    auto data = std::make_unique<SaveData>();
    for (int i = 0; i < Core::GridTotal; ++i) data->Buildings.emplace_back(i);
    SaveData::SetInstance(std::move(data));
    return SaveData::Instance();
}

// A finished building of that type on the slot, at full maintenance.
inline Building& Place(int slot, const std::string& id, Enums::BuildingState state = Enums::BuildingState::STARTED) {
    Building& b = SaveData::Instance().Buildings[slot];
    b.ID = id;
    b.LoadData();
    b.Count = 1;
    b.Level = 1;
    b.State = state;
    b.Maintenance = 100.0f;
    return b;
}

// Tests that touch the colony derive from this.
class ColonyTest : public testing::Test {
protected:
    void SetUp() override { ResetColonyState(); }
    void TearDown() override { ResetColonyState(); }
};
