#pragma once
// Save-file tests: a fresh data folder with captured log lines, the new colony a first start
// plays, and the run's save files.

#include "game/save_data_manager.h"
#include "game/save_json.h"
#include "persist/fixture.h"
#include "persist/save_checksum.h"
#include "support/clean_state.h"

class SaveFileTest : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        ResetProcessState();
        colony.StartNew();
    }
    void TearDown() override {
        ResetProcessState();
        PersistTest::TearDown();
    }

    // A new run of the game: a new colony and saves that remember no failure.
    void Restart() {
        colony.data = SaveData{};
        colony.StartNew();
        saves = SaveDataManager{};
    }
    // The colony with that credit, saved as the game saves it, and its file's text.
    std::string SaveCredit(float credit) {
        colony.data.credit = credit;
        saves.SaveGame(colony.data);
        return SaveChecksum::Seal(SaveJson::Encode(colony.data));
    }
    // The colony that loading the data folder gives: the newest readable save, else a new one.
    float LoadedCredit() {
        colony.data = SaveData{};
        colony.Load(SaveDataManager::LoadGame(false));
        if (!colony.HasData()) colony.StartNew();
        return colony.data.credit;
    }

    Colony colony{1};
    SaveDataManager saves;
};
