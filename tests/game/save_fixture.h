#pragma once
// Save-file tests: a fresh data folder with captured log lines, and a clean colony state.

#include "persist/fixture.h"
#include "game/save_data_manager.h"
#include "persist/save_checksum.h"
#include "game/save_json.h"
#include "support/clean_state.h"

class SaveFileTest : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        ResetColonyState();
    }
    void TearDown() override {
        ResetColonyState();
        PersistTest::TearDown();
    }

    // The colony in memory, saved as the game saves it, and its file's text.
    static std::string SaveCredit(float credit) {
        SaveData::Instance().credit = credit;
        SaveDataManager::SaveGame();
        return SaveChecksum::Seal(SaveJson::Encode(SaveData::Instance()));
    }
    // The colony that loading the data folder leaves in memory.
    static float LoadedCredit() {
        SaveData::Reset();
        SaveDataManager::LoadGame(false);
        return SaveData::Instance().credit;
    }
};
