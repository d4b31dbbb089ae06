// Level thresholds and the per-frame pour of experience with its level-ups.

#include <gtest/gtest.h>

#include "progress/experience.h"
#include "progress/fakes.h"
#include "support/clean_state.h"

using Calls = std::vector<std::string>;

namespace {

TEST(Thresholds, FollowTheSquareOfTheLevelIn32BitIntegers) {
    struct Case {
        int level;
        float lower, upper;
    };
    // The upper limit is 550 × level² + 1000, and the lower limit is the upper one of the level
    // before, except for 0 at level 1. Level 3 ends at 550 × 9 + 1000 = 5950, and level 10 starts
    // at 550 × 81 + 1000 = 45550.
    const Case cases[] = {
        {1, 0.0f, 1550.0f},
        {2, 1550.0f, 3200.0f},
        {3, 3200.0f, 5950.0f},
        {10, 45550.0f, 56000.0f},
        {24, 291950.0f, 317800.0f},
        // 550 * 2000^2 + 1000 overflows 32 bits and wraps as a 32-bit int does.
        {2000, static_cast<float>(-2097165746), static_cast<float>(-2094966296)},
    };
    for (const auto& c : cases) {
        XP xp;
        xp.Level = c.level;
        EXPECT_EQ(xp.LowerLimit(), c.lower) << c.level;
        EXPECT_EQ(xp.UpperLimit(), c.upper) << c.level;
    }
}

TEST(Thresholds, RatioLevelUpAndTheNinetyPerCentMark) {
    XP xp;
    EXPECT_EQ(xp.Ratio(), 0.0f);
    // Reaching a limit is not enough, it has to be passed: 1550 stays, 1550.5 can rise. The mark
    // at 90 % of 1550, which is 1395, works the same way.
    xp.Value = 1550.0f;
    EXPECT_FALSE(xp.CanLevelUp());
    xp.Value = 1550.5f;
    EXPECT_TRUE(xp.CanLevelUp());
    xp.Value = 1395.0f;
    EXPECT_FALSE(xp.ValueOverThreshold());
    xp.Value = 1395.5f;
    EXPECT_TRUE(xp.ValueOverThreshold());
    xp.Level = 2;
    xp.Value = 2375.0f;
    // Halfway through level 2: (2375 - 1550) / (3200 - 1550) = 825 / 1650.
    EXPECT_EQ(xp.Ratio(), 0.5f);
}

class Pour : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        // Points into the installed colony's own data, so the tests see each change a frame makes
        // there.
        xp = &InstallEmptyColony(colony).Xp;
    }
    Experience::Poured PourFrame() { return Experience::PourFrame(colony); }

    XP* xp = nullptr;
    progress_test::Screen screen{colony};
    progress_test::Services services{colony};
};

TEST_F(Pour, MovesAtMostTwentyPointsAFrame) {
    colony.AddXp(Enums::ExperienceType::TRADE, 100.0f);  // 50 points
    const float expected[] = {20.0f, 40.0f, 50.0f, 50.0f};
    const bool any[] = {true, true, true, false};
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        EXPECT_EQ(PourFrame().any, any[frame]) << frame;
        EXPECT_EQ(xp->Value, expected[frame]) << frame;
    }
    EXPECT_EQ(colony.xpQueue, 0.0f);
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(Pour, RaisesOneLevelAFrameAndOnlyWhileExperiencePours) {
    xp->Value = 20000.0f;  // beyond the thresholds of levels 1 to 5
    colony.AddXp(Enums::ExperienceType::CONSTRUCTION, 1.0f);
    for (int level = 2; level <= 6; ++level) {
        EXPECT_TRUE(PourFrame().levelUp);
        EXPECT_EQ(xp->Level, level);
    }
    // Five frames took 5 × 20 of the 150 points for one building, which leaves 50.
    EXPECT_EQ(colony.xpQueue, 50.0f);
    EXPECT_EQ(xp->Value, 20100.0f);
    EXPECT_EQ(PourFrame().levelUp, false);  // level 6 ends above 20800
    colony.xpQueue = 0.0f;
    // Far above the 20800 that ends level 6, yet a frame without points to pour must not raise the
    // level.
    xp->Value = 30000.0f;
    EXPECT_FALSE(PourFrame().any);
    EXPECT_EQ(xp->Level, 6);  // nothing queued, no level-up
}

TEST_F(Pour, ALevelUpReportsTheScoreAndShowsTheBanner) {
    xp->Value = 1545.5f;
    colony.AddXp(Enums::ExperienceType::TRADE, 20.0f);  // 10 points
    const auto poured = PourFrame();
    EXPECT_TRUE(poured.levelUp);
    EXPECT_EQ(xp->Level, 2);
    // 1555.5 points lie over 90 % of level 1's limit, so the advertisements are asked for before
    // the level rises; against level 2's mark of 2880 they would not be. The score drops the
    // fraction.
    EXPECT_EQ(services.calls, (Calls{"interstitial", "rewarded", "score:0:1555"}));
    EXPECT_EQ(screen.Take(), Calls{"reveal:" + Labels::Get("Level") + " 2"});
    EXPECT_TRUE(services.events.empty());
}

TEST_F(Pour, AsksForAdvertisementsEveryPouringFrameAboveNinetyPerCent) {
    xp->Value = 1360.0f;
    colony.AddXp(Enums::ExperienceType::OBJECTIVES, 1.0f);
    PourFrame();  // 1380: not yet
    EXPECT_TRUE(services.calls.empty());
    PourFrame();  // 1400
    PourFrame();  // 1420
    EXPECT_EQ(services.calls, (Calls{"interstitial", "rewarded", "interstitial", "rewarded"}));
    // The value of 1420 is still over the mark of 1395, but an empty queue stops the requests.
    colony.xpQueue = 0.0f;
    PourFrame();
    EXPECT_EQ(services.calls.size(), 4u);
}

TEST_F(Pour, EveryFifthLevelGoesToAnalytics) {
    SaveData& data = colony.data;
    data.credit = 1234.5f;
    xp->ObjectivesCompleted = 7.0f;
    xp->ConstructedBuildings = 12.0f;
    xp->TradeIncome = 3000.0f;
    xp->WorkersHired = 40.0f;
    data.Time.minutes = 3.0f;
    data.Time.seconds = 4.0f;
    colony.sceneTime.time.minutes = 1.0f;  // the colony scene's clock: 65.7 s
    colony.sceneTime.time.seconds = 5.7f;
    xp->Value = 1.0e6f;
    // At one level a frame, the ten frames below lead from level 1 to 11, so the points do not run
    // out on the way.
    colony.AddXp(Enums::ExperienceType::WORKERS, 2.0f);  // 300 points: 15 frames
    Calls reached;
    for (int frame = 0; frame < 10; ++frame) PourFrame();
    for (const auto& call : services.calls)
        if (call.rfind("event:", 0) == 0) reached.push_back(call);
    EXPECT_EQ(xp->Level, 11);
    EXPECT_EQ(reached, (Calls{"event:level_5_reached", "event:level_10_reached"}));
    const std::vector<AnalyticsValue> expected = {
        {"credits", 1234.5f},        {"objectives", 7.0f},     {"buildings", 12.0f},
        {"trade", 3000.0f},          {"workers", 42.0f},       {"time_session", std::string("01:05")},
        {"time_total", std::string("00:03:04")},
    };
    ASSERT_EQ(services.events.size(), 2u);
    // The figures sent at level 5: workers is 42 because the grant of 2 counted at once, and the
    // 65.7 s of the scene appear as 01:05 without the fraction.
    EXPECT_EQ(services.events[0], expected);
}

}  // namespace
