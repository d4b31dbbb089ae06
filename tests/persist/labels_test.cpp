/*
 * Checks how Labels finds a text by ID, counts its uses, fills in replacements and copes with
 * language tables it cannot load. The fixture writes small tables into its own assets folder and
 * picks the language through Settings. The first lookup loads the table, which then stays in
 * Labels::Collection; after a change of language Initialize has to be called to read the new one.
 * If nothing could be loaded, lookups give "?N/A?" until a scene start allows another try.
 */
#include "persist/labels.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

// Language tables of our own in a separate assets folder.
class LabelsTest : public PersistTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, because the assets folder is built inside dir.
        PersistTest::SetUp();
        assets = dir / "assets";
        std::filesystem::create_directories(assets / "text");
        Helper::SetAssetDir(assets);
        // The positions matter to Count: the two entries for A sit at 0 and 2, and the first
        // starts from 5, so a count taken from the wrong entry or begun at zero shows.
        Table("ENG",
              R"({"list":[{"ID":"A","VL":"Apple","ReadCount":5},{"ID":"B","VL":"XX0 and XX0","ReadCount":0},
            {"ID":"A","VL":"Second apple","ReadCount":0},{"ID":"C","VL":"XX0 for XX1","ReadCount":0}]})");
        Table("DEU", R"({"list":[{"ID":"A","VL":"Apfel","ReadCount":0}]})");
    }
    // Writes or overwrites a table on disk without loading it; what Labels already holds is
    // unchanged until it reads the files again.
    void Table(const std::string& code, const std::string& text) const {
        std::ofstream(assets / "text" / ("Lang_" + code + ".json"), std::ios::binary) << text;
    }
    // Settings must be initialized before the language can be set. The log is emptied last, so the
    // tests see just the lines that follow. An already loaded table stays in use until
    // Labels::Initialize runs.
    void Language(const std::string& code) {
        Settings::Initialize();
        Settings::Values->Language = code;
        logs.clear();
    }
    // Needs a loaded Collection; an index past the end throws.
    static int Count(size_t i) { return Labels::Collection->list.at(i).ReadCount; }

    std::filesystem::path assets;
};

TEST_F(LabelsTest, NewCollectionHoldsTheTwoSamples) {
    const LangCollection c;
    ASSERT_EQ(c.list.size(), 2u);
    EXPECT_EQ(c.list[0].ID, "BATTERY_NAME");
    EXPECT_EQ(c.list[0].VL, "Battery");
    EXPECT_EQ(c.list[1].ID, "BATTERY_DESC");
    EXPECT_EQ(c.list[1].VL,
              "Batteries store electricity. In case of break down, all stored electricity will be lost.");
}

TEST_F(LabelsTest, FirstLookupReadsSettingsAndLanguage) {
    EXPECT_EQ(Labels::Get("A"), "Apple");
    EXPECT_TRUE(Helper::DataFileExists("Settings.json"));
    ASSERT_TRUE(Labels::Collection);
    // Four entries: the duplicate A is kept, and the two samples a new collection starts with are
    // gone.
    EXPECT_EQ(Labels::Collection->list.size(), 4u);
}

TEST_F(LabelsTest, FirstOfTwoEqualIdsAnswersAndCounts) {
    Labels::Get("A");
    EXPECT_EQ(Labels::Get("A"), "Apple");
    // The file says 5 and two lookups follow, so 7; the second entry for A is not touched.
    EXPECT_EQ(Count(0), 7);
    EXPECT_EQ(Count(2), 0);
}

TEST_F(LabelsTest, LookupIsExact) {
    Labels::Initialize();
    logs.clear();
    // Different case, a space at the end, an empty ID and a shown text instead of an ID: none of
    // them matches.
    for (const char* id : {"a", "A ", "", "Apple"}) {
        SCOPED_TRACE(id);
        logs.clear();
        EXPECT_EQ(Labels::Get(id), "?N/A?");
        EXPECT_EQ(logs, std::vector<std::string>{Error("Label not found! '" + std::string(id) + "'")});
    }
}

TEST_F(LabelsTest, Replacements) {
    EXPECT_EQ(Labels::Get("B", "x"), "x and x");
    EXPECT_EQ(Labels::Get("A", "x"), "Apple");
    // XX0 is filled in first and XX1 after it, over the whole text: "XX0 for XX1" becomes "XX1 ore
    // for XX1" and then "iron ore for iron". Filling in the other order would leave the XX1 of the
    // first replacement standing.
    EXPECT_EQ(Labels::Get("C", "XX1 ore", "iron"), "iron ore for iron");
    EXPECT_EQ(Labels::Get("C", "XX0", "1"), "XX0 for 1");  // a replacement is not searched again for XX0
    EXPECT_EQ(Labels::Get("none", "x"), "?N/A?");
    EXPECT_EQ(Labels::Get("none", "x", "y"), "?N/A?");
}

TEST_F(LabelsTest, SwitchingLanguageStartsCountsAfresh) {
    Labels::Get("A");
    Language("DEU");
    Labels::Initialize();
    EXPECT_EQ(Labels::Get("A"), "Apfel");
    Language("ENG");
    Labels::Initialize();
    // The lookup at the start had raised the count to 6. Going back to English reads the file
    // again, so it is 5.
    EXPECT_EQ(Count(0), 5);
    EXPECT_TRUE(logs.empty());
}

// A table that cannot be used falls back to English rather than showing "?N/A?" everywhere.
TEST_F(LabelsTest, UnusableTableFallsBackToEnglish) {
    // The cases run from text that is no JSON, through a wrong outer shape, to single wrong
    // entries. 2147483648 is one more than a 32-bit int holds. One bad entry is enough to reject
    // the whole table.
    const std::string cases[] = {
        "",
        R"({"list":[{"ID":"A","VL":"Ap)",
        R"([{"ID":"A","VL":"Apfel"}])",
        R"({"list":{"ID":"A","VL":"Apfel"}})",
        R"({"items":[]})",
        R"({"list":[{"ID":"A"}]})",
        R"({"list":[{"ID":"A","VL":3}]})",
        R"({"list":[{"ID":"A","VL":"Apfel","ReadCount":2147483648}]})",
        R"({"list":[{"ID":"A","VL":"Apfel","ReadCount":1.5}]})",
        R"({"list":[7]})",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        Table("DEU", text);
        Language("DEU");
        Labels::Initialize();
        EXPECT_EQ(Labels::Get("A"), "Apple");
        ASSERT_EQ(logs.size(), 2u);
        EXPECT_TRUE(logs[0].starts_with(Error("Labels: Lang_DEU cannot be loaded: ")));
        EXPECT_EQ(logs[1], Error("Labels: using Lang_ENG instead of Lang_DEU"));
    }
}

TEST_F(LabelsTest, OversizedTableFallsBackToEnglish) {
    // The table is valid JSON, so its size alone is at fault. The file reader refuses it, which is
    // why the first line comes from Helper and not from Labels.
    Table("DEU", R"({"list":[{"ID":"A","VL":")" + std::string(5 * 1024 * 1024, 'x') + "\"}]}");
    Language("DEU");
    EXPECT_EQ(Labels::Get("A"), "Apple");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_TRUE(logs[0].starts_with(Error("Helper.ReadAssetFile: cannot read Lang_DEU: ")));
}

TEST_F(LabelsTest, MissingTableFallsBackToEnglish) {
    Language("RUS");
    EXPECT_EQ(Labels::Get("A"), "Apple");
    EXPECT_EQ(logs, (std::vector<std::string>{Error("Helper.ReadTextFile.FILE_NOT_FOUND Lang_RUS"),
                                              Error("Labels: using Lang_ENG instead of Lang_RUS")}));
}

// Without any table every text shows "?N/A?". The files are read once per scene and the failure
// is logged once, not again for every text; the next scene tries again.
TEST_F(LabelsTest, WithoutAnyTableTheFilesAreReadAgainOnlyInTheNextScene) {
    // This line closes each expected log. With ENG set there is no other language to fall back to,
    // so two lines are enough; RUS logs both failed files and the switch between them, four in
    // all.
    const std::string none = Error("Labels: no language table could be loaded; texts show ?N/A?");
    struct Case {
        const char* language;
        const char* english;  // the English table's text; nullptr: no file
        std::vector<std::string> logged;
    };
    for (const Case& c :
         {Case{"ENG", nullptr, {Error("Helper.ReadTextFile.FILE_NOT_FOUND Lang_ENG"), none}},
          Case{"ENG", "{\"list\":", {Error("Labels: Lang_ENG cannot be loaded: not valid JSON"), none}},
          Case{"RUS",
               nullptr,
               {Error("Helper.ReadTextFile.FILE_NOT_FOUND Lang_RUS"), Error("Labels: using Lang_ENG instead of Lang_RUS"),
                Error("Helper.ReadTextFile.FILE_NOT_FOUND Lang_ENG"), none}}}) {
        // Each round but the first follows one that ended with a loaded table, so both the loaded
        // state and the file have to go before the next.
        Labels::Reset();
        std::filesystem::remove(assets / "text" / "Lang_ENG.json");
        if (c.english) Table("ENG", c.english);
        Language(c.language);
        for (int i = 0; i < 50; ++i) EXPECT_EQ(Labels::Get("A"), "?N/A?");
        EXPECT_EQ(Labels::Get("B", "x"), "?N/A?");
        EXPECT_FALSE(Labels::Collection);
        EXPECT_EQ(logs, c.logged) << c.language << " " << (c.english ? c.english : "missing");

        Table("ENG", R"({"list":[{"ID":"A","VL":"Back","ReadCount":0}]})");
        // The file is there again, but the failed load is remembered. SceneStarted lifts that, and
        // the lookup after it reads the file.
        EXPECT_EQ(Labels::Get("A"), "?N/A?") << "not before the next scene";
        Labels::SceneStarted();
        EXPECT_EQ(Labels::Get("A"), "Back");
    }
}

// A table that loads is not read again at a scene start.
TEST_F(LabelsTest, ALoadedTableStaysOverSceneStarts) {
    EXPECT_EQ(Labels::Get("A"), "Apple");
    Table("ENG", R"({"list":[{"ID":"A","VL":"Changed","ReadCount":0}]})");
    Labels::SceneStarted();
    EXPECT_EQ(Labels::Get("A"), "Apple");
    // 5 from the file plus two lookups. Had the scene start read the table again, the text would
    // be "Changed" and the count 1.
    EXPECT_EQ(Count(0), 7);
}

TEST_F(LabelsTest, MissingReadCountStartsAtZero) {
    // Only ReadCount may be left out; a table without VL is refused above. The order of the
    // members does not matter and unknown ones are skipped.
    Table("ENG", R"({"list":[{"VL":"Apple","ID":"A","Note":"ignored"}]})");
    EXPECT_EQ(Labels::Get("A"), "Apple");
    EXPECT_EQ(Count(0), 1);
}

}  // namespace
