/*
 * Checks the games service and the analytics log that write to files in the fixture's directory.
 * PlayGamesManager keeps the best score as a member of a JSON file, and AnalyticsLog appends one
 * JSON object per line. The tests often put a file in place first, run the service, and then
 * compare the raw file and the captured log lines. The last fixture passes both services through
 * the session to a colony scene, where gaining a level must reach them, or reach nobody when none
 * were given.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "persist/fixture.h"
#include "progress/analytics_reporter.h"
#include "progress/experience.h"
#include "sim/colony.h"
#include "services/analytics_log.h"
#include "services/play_games_manager.h"
#include "support/files.h"
#include "ui/colony_fixture.h"

namespace {

// A last line without a newline still counts as a line, which the test with a record cut short
// relies on; an empty file gives no lines.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> out;
    std::istringstream in(ReadWholeFile(file));
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

class LocalServicesTest : public PersistTest {
protected:
    // The whole captured line has to be equal, so callers wrap their text in Info or Error to
    // match its level as well.
    bool Logged(const std::string& line) const {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }
    std::vector<std::string> Lines(const std::string& name) const { return LinesOf(dir / name); }
};

TEST_F(LocalServicesTest, GamesServiceSignsIn) {
    // Signing in happens in the constructor, so the log line is already there on the next
    // statement.
    PlayGamesManager games;
    EXPECT_TRUE(Logged(Info("PlayGamesManager.SignIn: Authenticated")));
    EXPECT_TRUE(games.IsSignedIn());
    EXPECT_FALSE(games.ShowLeaderboard());  // no screen for one here
}

TEST_F(LocalServicesTest, ScoresAreKeptAndReadBackTheBestOne) {
    {
        // This scope ends the first manager before the second is made, so the score read below
        // must come from the file and not from memory.
        PlayGamesManager games;
        games.UpdateLeaderboardScore(0, 1200);
        games.UpdateLeaderboardScore(0, 4500000000LL);  // past 32 bits
        games.UpdateLeaderboardScore(0, 3000);          // lower: the best stays
        EXPECT_TRUE(Logged(Info("UpdateScore()")));
    }
    PlayGamesManager again;  // a later run reads the same file
    EXPECT_EQ(PlayGamesManager::BestScore(again.LeaderboardID0), 4500000000LL);
    const auto j = nlohmann::json::parse(Slurp(dir / PlayGamesManager::kFile));
    EXPECT_EQ(j.at(again.LeaderboardID0).get<long long>(), 4500000000LL);
}

TEST_F(LocalServicesTest, ScoreWhileSignedOutIsDropped) {
    PlayGamesManager games;
    // A dropped score leaves neither a file nor the "UpdateScore()" line behind.
    games.SignOut();
    games.UpdateLeaderboardScore(0, 777);
    EXPECT_FALSE(std::filesystem::exists(dir / PlayGamesManager::kFile));
    EXPECT_FALSE(Logged(Info("UpdateScore()")));
}

TEST_F(LocalServicesTest, DamagedLeaderboardIsKeptAsideAndReplaced) {
    // The first four are JSON cut short, an array where an object is needed, text where a number
    // is needed, and bytes that are not UTF-8. Among the numbers, 9223372036854775808 is one more
    // than a signed 64-bit integer holds, 18446744073709551615 would turn into -1 if it were cast
    // to one, and 1e30 is a floating-point value far beyond it.
    for (const std::string& damaged : {std::string("{\"regolith_total_experience\": 12"), std::string("[1,2]"),
                                      std::string("{\"regolith_total_experience\": \"lots\"}"),
                                      std::string("\xff\xfe garbage"),
                                      // out of range: no total experience is negative or past 64 bits
                                      std::string("{\"regolith_total_experience\": -5}"),
                                      std::string("{\"regolith_total_experience\": 9223372036854775808}"),
                                      std::string("{\"regolith_total_experience\": 18446744073709551615}"),
                                      std::string("{\"regolith_total_experience\": 1e30}")}) {
        Put(PlayGamesManager::kFile, damaged);
        PlayGamesManager games;
        // Damage reads as no score, not as 0, so the score of 50 below is stored without being
        // compared with a wrong best.
        EXPECT_EQ(PlayGamesManager::BestScore(games.LeaderboardID0), std::nullopt);
        games.UpdateLeaderboardScore(0, 50);
        EXPECT_EQ(PlayGamesManager::BestScore(games.LeaderboardID0), 50) << damaged;
        // The copy must hold this round's bytes, so a later damaged file replaces the copy left by
        // the round before.
        EXPECT_EQ(Slurp(dir / PlayGamesManager::kDamagedCopy), damaged);
        EXPECT_TRUE(Logged(Error(std::string("PlayGamesManager: ") + PlayGamesManager::kFile +
                                 " was damaged and is replaced")));
    }
}

TEST_F(LocalServicesTest, OtherMembersOfTheLeaderboardAreLeftAlone) {
    const std::string file =
        "{\"note\": \"kept by hand\", \"regolith_total_experience\": 9000, \"other_board\": [1, -2.5]}";
    Put(PlayGamesManager::kFile, file);
    PlayGamesManager games;
    EXPECT_EQ(PlayGamesManager::BestScore(games.LeaderboardID0), 9000);
    games.UpdateLeaderboardScore(0, 50);  // lower: nothing to write
    // Compared byte for byte: when the best score stands, the file is not even written again with
    // other spacing.
    EXPECT_EQ(Slurp(dir / PlayGamesManager::kFile), file);
    // The largest signed 64-bit value is still within range, so it must be stored and not treated
    // as damage.
    games.UpdateLeaderboardScore(0, 9223372036854775807LL);
    EXPECT_EQ(PlayGamesManager::BestScore(games.LeaderboardID0), 9223372036854775807LL);
    const auto j = nlohmann::json::parse(Slurp(dir / PlayGamesManager::kFile));
    EXPECT_EQ(j.at("note"), "kept by hand");
    EXPECT_EQ(j.at("other_board"), nlohmann::json::parse("[1, -2.5]"));
    EXPECT_FALSE(std::filesystem::exists(dir / PlayGamesManager::kDamagedCopy));
    for (const auto& line : logs) EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
}

TEST_F(LocalServicesTest, AnOutOfRangeScoreIsKeptAsideAndTheOtherMembersStay) {
    const std::string file = "{\"regolith_total_experience\": -1, \"note\": true}";
    Put(PlayGamesManager::kFile, file);
    PlayGamesManager games;
    games.UpdateLeaderboardScore(0, 50);
    // The copy is the whole original file. As the JSON itself can be read, just the score is
    // replaced and "note" is carried over, unlike a file that does not parse.
    EXPECT_EQ(Slurp(dir / PlayGamesManager::kDamagedCopy), file);
    const auto j = nlohmann::json::parse(Slurp(dir / PlayGamesManager::kFile));
    EXPECT_EQ(j.at(games.LeaderboardID0), 50);
    EXPECT_EQ(j.at("note"), true);
}

TEST_F(LocalServicesTest, AnalyticsLinesAreWellFormedJsonInOrder) {
    AnalyticsLog analytics;
    analytics.CustomEvent("level_5_reached", {{"credits", 1234.5f}, {"time_total", std::string("01:02:03")}});
    // The quotes, the newline, the tab and the byte that is not valid UTF-8 would each break the
    // line or its JSON if written as they are.
    analytics.CustomEvent("odd \"name\"\n", {{"b", 2.0f}, {"a", std::string("tab\there \xff")}});
    const auto lines = Lines(AnalyticsLog::kFile);
    ASSERT_EQ(lines.size(), 2u);
    // ordered_json keeps the members in the order of the file; the plain json type sorts them by
    // key and would hide a change of order.
    const auto first = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(first.at("event"), "level_5_reached");
    EXPECT_EQ(first.at("values").at("credits").get<float>(), 1234.5f);
    EXPECT_EQ(first.at("values").at("time_total"), "01:02:03");
    const auto second = nlohmann::ordered_json::parse(lines[1]);
    EXPECT_EQ(second.at("event"), "odd \"name\"\n");
    EXPECT_EQ(second.at("values").begin().key(), "b");  // the caller's order
}

TEST_F(LocalServicesTest, AnalyticsLeavesOutSecretsAndNonNumbers) {
    // Line builds the text without touching a file. The capital P in "Password" shows that the
    // match on names ignores case.
    const std::string line = AnalyticsLog::Line(
        "e", {{"auth_token", std::string("abc")}, {"Password", 1.0f}, {"nan", std::numeric_limits<float>::quiet_NaN()},
              {"workers", 3.0f}});
    const auto j = nlohmann::json::parse(line);
    EXPECT_FALSE(j.at("values").contains("auth_token"));
    EXPECT_FALSE(j.at("values").contains("Password"));
    // JSON has no form for NaN, so the value becomes null while its name stays in the record.
    EXPECT_TRUE(j.at("values").at("nan").is_null());
    EXPECT_EQ(j.at("values").at("workers").get<float>(), 3.0f);
    // Searches the whole text, in case the value was written somewhere other than under its own
    // name.
    EXPECT_EQ(line.find("abc"), std::string::npos);
}

TEST_F(LocalServicesTest, AnalyticsKeepsALineCutShortApartAndRollsOverWhenLong) {
    Put(AnalyticsLog::kFile, "{\"event\":\"cut");
    AnalyticsLog analytics;
    analytics.CustomEvent("next", {});
    auto lines = Lines(AnalyticsLog::kFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("event"), "next");

    // Ten bytes over the limit: the next event must move the whole file to kOldFile and start a
    // new one, which then holds just that event.
    Put(AnalyticsLog::kFile, std::string(AnalyticsLog::kMaxBytes + 10, 'x'));
    analytics.CustomEvent("fresh", {});
    lines = Lines(AnalyticsLog::kFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("event"), "fresh");
    EXPECT_EQ(std::filesystem::file_size(dir / AnalyticsLog::kOldFile), AnalyticsLog::kMaxBytes + 10);
}

TEST_F(LocalServicesTest, LevelUpEventReachesTheLog) {
    // Declared before the colony, which gets a pointer to it, so it is destroyed later.
    AnalyticsLog analytics;
    Colony colony{1};
    colony.services.SetAnalytics(&analytics);
    colony.data.credit = 250.0f;
    AnalyticsReporter::ReportLevelUp(colony, 10);
    const auto lines = Lines(AnalyticsLog::kFile);
    ASSERT_EQ(lines.size(), 1u);
    const auto j = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(j.at("event"), "level_10_reached");
    std::vector<std::string> keys;
    // The order is part of the check: ordered_json returns the keys as they were written.
    for (const auto& [k, v] : j.at("values").items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"credits", "objectives", "buildings", "trade", "workers",
                                              "time_session", "time_total"}));
    EXPECT_EQ(j.at("values").at("credits").get<float>(), 250.0f);
}

// The run's games service and analytics reach each colony through its session: the colony scene
// hands them to its colony, whose fifth level is scored on the leaderboard and logged.
class ColonySceneServicesTest : public ColonySceneTest {
protected:
    // Takes the colony past the threshold of level 4 in one frame of the HUD's pour.
    void ReachLevel5() {
        XP& xp = Data().Xp;
        // With the value exactly at level 4's limit, one frame's pour is enough to pass it. The
        // level is set first because the limit is read from the same record afterwards.
        xp.Level = 4;
        xp.Value = xp.UpperLimit();
        TheColony().xpQueue = Experience::PourPerFrame;
        Frames(1);
        ASSERT_EQ(xp.Level, 5);
    }

    // The run's, outliving the scene (it goes in TearDown).
    std::optional<PlayGamesManager> games;
    std::optional<AnalyticsLog> analytics;
};

TEST_F(ColonySceneServicesTest, TheSessionsServicesAreTheColonys) {
    // emplace builds the service inside the optional, where its address stays put while the scene
    // uses it. The session must hold both pointers before Start, as the colony gets its services
    // from there.
    session.games = &games.emplace();
    session.analytics = &analytics.emplace();
    Start(false);
    EXPECT_EQ(&TheColony().services.Games(), &*games);
    EXPECT_EQ(&TheColony().services.Analytics(), &*analytics);

    ReachLevel5();
    // The leaderboard takes whole numbers, so the expected score is the experience with its
    // fraction cut off by the cast.
    EXPECT_EQ(PlayGamesManager::BestScore(games->LeaderboardID0), static_cast<std::int64_t>(Data().Xp.Value));
    const auto lines = LinesOf(dir / AnalyticsLog::kFile);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("event"), "level_5_reached");
}

TEST_F(ColonySceneServicesTest, WithoutServicesTheColonyReportsToNobody) {
    Start(false);
    // Without a games service Games() still returns an object that can be called, one that answers
    // false, so callers need no null check.
    EXPECT_FALSE(TheColony().services.Games().ShowLeaderboard());
    // The same gain of a level that wrote both files in the test above must leave neither here.
    ReachLevel5();
    EXPECT_FALSE(std::filesystem::exists(dir / PlayGamesManager::kFile));
    EXPECT_FALSE(std::filesystem::exists(dir / AnalyticsLog::kFile));
}

}  // namespace
