/*
 * Saves and loads the colony through real files and checks what is left on disk, in the log and in
 * memory. The generations are save0.dat (the newest), save1.bak and save2.bak; the tests tell them
 * apart by credit or by exact text. Load tries one file, LoadGame walks the generations, and a
 * file that cannot be used has to leave the current colony as it was. The log collects lines
 * across calls, so several tests clear it before the step they check.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "persist/save_fixture.h"

namespace {

class SaveDataManagerTest : public SaveFileTest {
protected:
    bool Has(const std::string& line) const { return std::find(logs.begin(), logs.end(), line) != logs.end(); }
};

TEST_F(SaveDataManagerTest, EachSaveRotatesTheOlderGenerations) {
    const std::string a = SaveCredit(1.0f);
    EXPECT_EQ(Names(), std::vector<std::string>{"save0.dat"});
    EXPECT_EQ(Slurp(dir / "save0.dat"), a);
    const std::string b = SaveCredit(2.0f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"save0.dat", "save1.bak"}));
    EXPECT_EQ(Slurp(dir / "save1.bak"), a);
    const std::string c = SaveCredit(3.0f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"save0.dat", "save1.bak", "save2.bak"}));
    // After the third save the contents have moved one step each: c is the newest, b has gone from
    // save0.dat to save1.bak and a from save1.bak to save2.bak.
    EXPECT_EQ(Slurp(dir / "save0.dat"), c);
    EXPECT_EQ(Slurp(dir / "save1.bak"), b);
    EXPECT_EQ(Slurp(dir / "save2.bak"), a);
    EXPECT_EQ(logs.back(), Info("GAME_SAVED"));
    EXPECT_EQ(logs[logs.size() - 2], Info("Helper.WriteDataFile.FILE_WRITE_OK save0.dat"));
    EXPECT_EQ(LoadedCredit(), 3.0f);
}

TEST_F(SaveDataManagerTest, AFailingStepStopsTheSaveAndIsLogged) {
    SaveCredit(1.0f);
    std::filesystem::remove(dir / "save0.dat");
    // A directory under the name of the newest save makes the rotation fail, and the save has to
    // stop there: one error line, no GAME_SAVED and no save1.bak.
    std::filesystem::create_directory(dir / "save0.dat");  // cannot be copied
    logs.clear();
    SaveCredit(2.0f);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].rfind(Error("SaveDataManager.SaveGame: "), 0), 0u) << logs[0];
    EXPECT_FALSE(Has(Info("GAME_SAVED")));
    EXPECT_FALSE(std::filesystem::exists(dir / "save1.bak"));
    EXPECT_EQ(SaveData::Instance().credit, 2.0f);  // the game goes on
}

TEST_F(SaveDataManagerTest, LoadingLinksEveryBuildingToTheCatalogueAgain) {
    SaveData::Instance().Buildings[100].ID = "SOLARARRAY";
    SaveData::Instance().Buildings[101].ID = "NOSUCHBUILDING";
    SaveDataManager::SaveGame();
    // Dropping the colony makes sure that the Data links checked below come from loading and not
    // from the objects just saved.
    SaveData::Reset();
    logs.clear();
    EXPECT_TRUE(SaveDataManager::Load("save0.dat"));
    const SaveData& d = SaveData::Instance();
    EXPECT_EQ(logs.front(), Info("GAME_LOADED"));
    EXPECT_EQ(d.Buildings[100].Data, BuildingDatas::Get("SOLARARRAY"));
    EXPECT_EQ(d.Buildings[230].Data, BuildingDatas::Get("SERVER"));
    // Slot 101 with its unknown ID and slot 0 both get a row with an empty ID instead of null, so
    // Data can be followed for either.
    EXPECT_TRUE(d.Buildings[101].Data->ID.empty());
    EXPECT_TRUE(d.Buildings[0].Data->ID.empty());
    EXPECT_TRUE(Has(Error("BuildingData.Get Not found! [NOSUCHBUILDING]"))) << logs.back();
    EXPECT_FALSE(Has(Info("GAME_STARTED_T0")));
}

TEST_F(SaveDataManagerTest, MissingEmptyAndDamagedFilesAnswerFalseAndKeepTheColony) {
    SaveData::Instance().credit = 77.0f;
    logs.clear();
    EXPECT_FALSE(SaveDataManager::Load("save0.dat"));
    EXPECT_EQ(logs, std::vector<std::string>{Error("Helper.ReadDataFile.FILE_NOT_FOUND save0.dat")});
    logs.clear();
    Put("save0.dat", "");
    EXPECT_FALSE(SaveDataManager::Load("save0.dat"));
    // An empty file fails without a log line, unlike a missing one. The next check relies on this,
    // as the log is not cleared in between.
    EXPECT_TRUE(logs.empty());
    Put("save0.dat", "{\"Time\":{\"seconds\":");
    EXPECT_FALSE(SaveDataManager::Load("save0.dat"));
    EXPECT_EQ(logs, std::vector<std::string>{Info("GAME_LOADED")});  // written before parsing
    logs.clear();
    // Valid JSON of the wrong shape passes the parser, so a second line after GAME_LOADED has to
    // name the member that is missing.
    Put("save0.dat", "{\"Buildings\":[]}");
    EXPECT_FALSE(SaveDataManager::Load("save0.dat"));
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[1], Error("SaveDataManager.Load: save0.dat is not a colony: Spaceship0 is missing"));
    EXPECT_EQ(SaveData::Instance().credit, 77.0f);
}

TEST_F(SaveDataManagerTest, ResetDeletesEvenValidFilesAndANewColonyStarts) {
    SaveCredit(1.0f);
    SaveCredit(2.0f);
    SaveCredit(3.0f);
    SaveData::Reset();
    SaveDataManager::LoadGame(true);
    EXPECT_TRUE(Names().empty());
    // HasInstance has to be asked first: the Instance call below creates the new colony on demand,
    // with its 30000 credits.
    EXPECT_FALSE(SaveData::HasInstance());
    EXPECT_EQ(SaveData::Instance().credit, 30000.0f);
}

TEST_F(SaveDataManagerTest, NothingReadableLeavesTheColonyInMemory) {
    SaveData::Instance().credit = 5.0f;
    Put("save1.bak", "garbage");
    SaveDataManager::LoadGame(false);
    EXPECT_EQ(SaveData::Instance().credit, 5.0f);
    EXPECT_TRUE(Has(Error("Helper.ReadDataFile.FILE_NOT_FOUND save0.dat")));
    EXPECT_TRUE(Has(Error("Helper.ReadDataFile.FILE_NOT_FOUND save2.bak")));
}

// Three generations A, B, C; whatever happens to the newest, the newest intact one loads.
TEST_F(SaveDataManagerTest, ADamagedNewestSaveFallsBackToTheNewestIntactOne) {
    struct Damage {
        const char* name;
        std::function<void(const std::filesystem::path&, const std::string&)> apply;
    };
    const Damage damages[] = {
        {"missing", [](const auto& path, const auto&) { std::filesystem::remove(path); }},
        {"empty", [](const auto& path, const auto&) { std::ofstream(path, std::ios::trunc); }},
        {"cut in the middle",
         [](const auto& path, const auto& text) { std::ofstream(path, std::ios::trunc) << text.substr(0, text.size() / 2); }},
        {"wrong shape", [](const auto& path, const auto&) { std::ofstream(path, std::ios::trunc) << R"({"Time":[1,2,3]})"; }},
        {"short map",
         [](const auto& path, const auto& text) {
             auto j = nlohmann::json::parse(text);
             // One building fewer, 483 instead of 484: still good JSON, but no whole map.
             j["Buildings"].erase(0);
             std::ofstream(path, std::ios::trunc) << j.dump();
         }},
        {"not an object", [](const auto& path, const auto&) { std::ofstream(path, std::ios::trunc) << "[30000]"; }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Without a fresh directory an intact save of the previous round could be loaded and hide
        // a failure.
        std::filesystem::remove_all(dir);
        ResetColonyState();
        SaveCredit(1.0f);
        SaveCredit(2.0f);
        const std::string newest = SaveCredit(3.0f);
        damage.apply(dir / "save0.dat", newest);
        EXPECT_EQ(LoadedCredit(), 2.0f);
        // The text used here comes from the save with credit 3, so a shortened map taken for a
        // good one would show as 3 and not as 1.
        damage.apply(dir / "save1.bak", newest);
        EXPECT_EQ(LoadedCredit(), 1.0f);
        // The loaded colony is whole: the catalogue is linked and a save writes it back.
        EXPECT_EQ(SaveData::Instance().Buildings.size(), 484u);
        EXPECT_EQ(SaveData::Instance().Buildings[232].Data, BuildingDatas::Get("CONCRETESTORAGE"));
    }
}

}  // namespace
