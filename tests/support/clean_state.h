#pragma once
// A colony of the test's own, and the process-wide state back to a fresh process: the settings
// in memory (texts from the English table, no settings file read or written), the language
// tables and the objectives file unread. Everything else a colony plays with is its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/save_data_manager.h"
#include "persist/labels.h"
#include "persist/settings.h"
#include "progress/objectives.h"
#include "rules/core.h"
#include "sim/colony.h"

inline void ResetProcessState() {
    SaveDataManager::FinishWriting();  // a save still being written belongs to the test before
    Settings::Values = Setting{};
    Labels::Reset();
    Objectives::Reset();
}

// Gives the colony 484 empty slots (no starting buildings, the ships as a bare record holds them).
inline SaveData& InstallEmptyColony(Colony& colony) {
    auto data = std::make_unique<SaveData>();
    for (int i = 0; i < Core::GridTotal; ++i) data->Buildings.emplace_back(i);
    colony.Load(std::move(data));
    return colony.data;
}

// A finished building of that type on the slot, at full maintenance.
inline Building& Place(Colony& colony, int slot, const std::string& id,
                       Enums::BuildingState state = Enums::BuildingState::STARTED) {
    Building& b = colony.data.Buildings[slot];
    b.ID = id;
    b.LoadData();
    b.Count = 1;
    b.Level = 1;
    b.State = state;
    b.Maintenance = 100.0f;
    return b;
}

// Tests that play with a colony derive from this; the generator is seeded with 1.
class ColonyTest : public testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    Colony colony{1};
};
