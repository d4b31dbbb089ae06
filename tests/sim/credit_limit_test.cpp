// The credit stays a finite figure within SaveData::CREDIT_MIN and CREDIT_MAX: the debt interest
// stops at the floor, and so do the other changes of the credit. (A save holding any float loads
// within them: tests/game/save_credit_test.cpp.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/clean_state.h"

namespace {

constexpr float kMin = SaveData::CREDIT_MIN;
constexpr float kMax = SaveData::CREDIT_MAX;
constexpr float kMaxFloat = std::numeric_limits<float>::max();

class CreditLimit : public ColonyTest {};

TEST_F(CreditLimit, DebtInterestStopsAtTheFloor) {
    struct Case {
        float before, after;
    };
    for (const Case& c : {Case{-1250.0f, -1250.0f + -1250.0f * 0.0005f}, Case{kMin, kMin},
                          Case{kMin * 0.9999f, kMin}, Case{-kMaxFloat, kMin}}) {
        SaveData& data = InstallEmptyColony(colony);
        data.credit = c.before;
        colony.UpdateResources();
        EXPECT_EQ(data.credit, c.after) << c.before;
    }
}

// An idle colony as the loop runs it: interest every production cycle (2 s), the shareholder cut
// every five minutes, for 100 hours of play; without the floor the debt passes every float.
TEST_F(CreditLimit, AnIdleColonysDebtSettlesAtTheFloor) {
    SaveData& data = InstallEmptyColony(colony);
    float lowest = 0.0f;
    for (int cycle = 1; cycle <= 100 * 1800; ++cycle) {
        colony.UpdateResources();
        if (cycle % 150 == 0) colony.sceneTime.every5minutes();
        lowest = std::min(lowest, data.credit);
    }
    EXPECT_EQ(data.credit, kMin);
    EXPECT_EQ(lowest, kMin);
}

TEST_F(CreditLimit, EveryChangeStopsAtTheLimits) {
    struct Case {
        float before, change, after;
    };
    for (const Case& c : {Case{100.0f, -300.0f, -200.0f}, Case{kMin, -2000.0f, kMin}, Case{kMax, 5000.0f, kMax},
                          Case{kMax, -kMaxFloat, kMin}, Case{kMin, kMaxFloat, kMax},
                          Case{100.0f, std::numeric_limits<float>::quiet_NaN(), 100.0f}}) {
        SaveData& data = InstallEmptyColony(colony);
        data.credit = c.before;
        data.AddCredit(c.change);
        EXPECT_EQ(data.credit, c.after) << c.before << " " << c.change;
    }
    // The shareholder cut at the floor, as the clock takes it.
    SaveData& data = InstallEmptyColony(colony);
    data.credit = kMin;
    colony.sceneTime.every5minutes();
    EXPECT_EQ(data.credit, kMin);
}

}  // namespace
