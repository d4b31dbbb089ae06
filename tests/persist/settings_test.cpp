/*
 * Checks how the settings travel between memory and Settings.json by comparing the file's exact
 * text, the values and the log. Read fills Settings::Values from the file and writes the file
 * itself only when it was missing or something in it was damaged; later changes in memory wait for
 * Save. Values stay loaded once read, so a test that wants the file read again calls Reset first.
 */
#include "persist/settings.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

// Compared as text, so the order of the members and the lack of spaces count. ReducedMotion and
// TextSize are absent because they are left out at their defaults.
const char* const kDefaults = R"({"Music":true,"Sound":true,"Language":"ENG"})";

class SettingsTest : public PersistTest {};

TEST_F(SettingsTest, FirstStartWritesTheDefaults) {
    Settings::Read();
    ASSERT_TRUE(Settings::Values);
    EXPECT_TRUE(Settings::Values->Music);
    EXPECT_TRUE(Settings::Values->Sound);
    EXPECT_EQ(Settings::Values->Language, "ENG");
    EXPECT_EQ(Slurp(dir / "Settings.json"), kDefaults);
    EXPECT_EQ(logs, (std::vector<std::string>{Error("Helper.ReadDataFile.FILE_NOT_FOUND Settings.json"),
                                              Info("Helper.WriteDataFile.FILE_WRITE_OK Settings.json")}));
}

TEST_F(SettingsTest, InitializeReadsTheFileOnce) {
    Put("Settings.json", R"({"Music":false,"Sound":true,"Language":"DEU"})");
    Settings::Initialize();
    // All three members differ from the first file, so neither Initialize nor Read could take up
    // this text unnoticed.
    Put("Settings.json", R"({"Music":true,"Sound":false,"Language":"RUS"})");
    Settings::Initialize();
    Settings::Read();
    EXPECT_FALSE(Settings::Values->Music);
    EXPECT_TRUE(Settings::Values->Sound);
    EXPECT_EQ(Settings::Values->Language, "DEU");
    EXPECT_TRUE(logs.empty());
}

TEST_F(SettingsTest, ChangesReachTheFileOnlyOnSave) {
    Settings::Initialize();
    Settings::Values->Music = false;
    Settings::Values->Language = "RUS";
    EXPECT_EQ(Slurp(dir / "Settings.json"), kDefaults);
    Settings::Save();
    EXPECT_EQ(Slurp(dir / "Settings.json"), R"({"Music":false,"Sound":true,"Language":"RUS"})");
}

// Reduced motion is a member after the first three: written only when chosen, so a file of the
// defaults is the older one, and an older file loads with it off.
TEST_F(SettingsTest, ReducedMotionIsSavedWhenChosenAndAnOlderFileLoadsWithItOff) {
    Put("Settings.json", R"({"Music":false,"Sound":true,"Language":"DEU"})");
    Settings::Read();
    EXPECT_FALSE(Settings::Values->ReducedMotion);
    Settings::Values->ReducedMotion = true;
    Settings::Save();
    const char* const saved = R"({"Music":false,"Sound":true,"Language":"DEU","ReducedMotion":true})";
    EXPECT_EQ(Slurp(dir / "Settings.json"), saved);
    // Without Reset the Read below would keep the loaded values and prove nothing about the file.
    Settings::Reset();
    Settings::Read();
    EXPECT_TRUE(Settings::Values->ReducedMotion);
    EXPECT_EQ(Slurp(dir / "Settings.json"), saved) << "read as it is";
    Settings::Values->ReducedMotion = false;
    Settings::Save();
    EXPECT_EQ(Slurp(dir / "Settings.json"), R"({"Music":false,"Sound":true,"Language":"DEU"})");
}

// The text size is written only when it is not 100 %, so an older file loads at 100 %.
TEST_F(SettingsTest, TextSizeIsSavedWhenChosenAndAnOlderFileLoadsAtTheBaseSize) {
    Put("Settings.json", R"({"Music":false,"Sound":true,"Language":"DEU"})");
    Settings::Read();
    EXPECT_EQ(Settings::Values->TextSize, 100);
    Settings::Values->TextSize = 125;
    Settings::Save();
    const char* const saved = R"({"Music":false,"Sound":true,"Language":"DEU","TextSize":125})";
    EXPECT_EQ(Slurp(dir / "Settings.json"), saved);
    Settings::Reset();
    Settings::Read();
    EXPECT_EQ(Settings::Values->TextSize, 125);
    Settings::Values->TextSize = 100;
    // At 100 the member has to vanish from the file again, not be written as 100.
    Settings::Save();
    EXPECT_EQ(Slurp(dir / "Settings.json"), R"({"Music":false,"Sound":true,"Language":"DEU"})");
}

// A file that cannot be ours is replaced by the defaults, so it does not stay damaged.
TEST_F(SettingsTest, DamagedFileGivesAndWritesTheDefaults) {
    // Well-formed JSON with 70 KB of padding: it has to be refused for its size, and Music false
    // would show if it were not.
    const std::string huge = R"({"Music":false,"Pad":")" + std::string(70 * 1024, 'x') + "\"}";
    // The empty and the cut text do not parse; the array, string, number and null do, but are no
    // objects.
    for (const std::string& text : {std::string(), std::string(R"({"Music":fal)"), std::string("[true,true]"),
                                    std::string("\"ENG\""), std::string("42"), std::string("null"), huge}) {
        SCOPED_TRACE(text.substr(0, 40));
        Settings::Reset();
        logs.clear();
        Put("Settings.json", text);
        Settings::Read();
        EXPECT_EQ(*Settings::Values, (Setting{}));
        EXPECT_EQ(Slurp(dir / "Settings.json"), kDefaults);
        ASSERT_EQ(logs.size(), 2u);
        // Error with an empty text gives just the prefix of an error line, so the message itself
        // is left open.
        EXPECT_TRUE(logs[0].starts_with(Error("")));
        EXPECT_EQ(logs[1], Info("Helper.WriteDataFile.FILE_WRITE_OK Settings.json"));
    }
}

TEST_F(SettingsTest, OddMembersTakeTheirDefaults) {
    // A missing member takes its default silently and the file stays byte for byte, unknown
    // members included. A member with a wrong type or value is one error, and then the whole file
    // is written anew: Language FRA alone yields the full defaults, and Music 1 with Sound "no"
    // counts two errors while DEU survives. TextSize is strict as well: 125 and 150 pass, but 120,
    // "150" and 125.0 do not.
    struct Case {
        const char* text;
        Setting expected;
        size_t errors;
        const char* file;  // afterwards: a damaged member is mended in the file at once
    } cases[] = {
        {R"({})", {true, true, "ENG"}, 0, R"({})"},
        {R"({"Sound":false})", {true, false, "ENG"}, 0, R"({"Sound":false})"},
        {R"({"Language":"RUS","Extra":[1,2],"Music":false})", {false, true, "RUS"}, 0,
         R"({"Language":"RUS","Extra":[1,2],"Music":false})"},
        {R"({"Music":1,"Sound":"no","Language":"DEU"})", {true, true, "DEU"}, 2,
         R"({"Music":true,"Sound":true,"Language":"DEU"})"},
        {R"({"Music":false,"Sound":null})", {false, true, "ENG"}, 1, R"({"Music":false,"Sound":true,"Language":"ENG"})"},
        {R"({"Language":"FRA"})", {true, true, "ENG"}, 1, kDefaults},
        {R"({"Language":"eng"})", {true, true, "ENG"}, 1, kDefaults},
        {R"({"Language":7})", {true, true, "ENG"}, 1, kDefaults},
        {R"({"ReducedMotion":true})", {true, true, "ENG", true}, 0, R"({"ReducedMotion":true})"},
        {R"({"Music":false,"ReducedMotion":"yes"})", {false, true, "ENG"}, 1,
         R"({"Music":false,"Sound":true,"Language":"ENG"})"},
        {R"({"TextSize":150})", {true, true, "ENG", false, 150}, 0, R"({"TextSize":150})"},
        {R"({"Language":"RUS","TextSize":125})", {true, true, "RUS", false, 125}, 0, R"({"Language":"RUS","TextSize":125})"},
        {R"({"TextSize":120})", {true, true, "ENG"}, 1, kDefaults},
        {R"({"TextSize":"150"})", {true, true, "ENG"}, 1, kDefaults},
        {R"({"TextSize":125.0})", {true, true, "ENG"}, 1, kDefaults},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Settings::Reset();
        logs.clear();
        Put("Settings.json", c.text);
        Settings::Read();
        EXPECT_EQ(*Settings::Values, c.expected);
        EXPECT_EQ(Slurp(dir / "Settings.json"), c.file);
        // One line per damaged member and one for the rewriting, so two errors give three lines;
        // with none the file is not written and the log stays empty.
        ASSERT_EQ(logs.size(), c.errors == 0 ? 0 : c.errors + 1);
        if (c.errors > 0) {
            EXPECT_EQ(logs.back(), Info("Helper.WriteDataFile.FILE_WRITE_OK Settings.json"));
        }
    }
}

}  // namespace
