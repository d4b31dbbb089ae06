// The credit stays a finite figure within SaveData::CREDIT_MIN and CREDIT_MAX: the debt interest
// stops at the floor, so do the other changes of the credit, and a save holding any float loads
// within them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "persist/save_fixture.h"
#include "sim/time_manager.h"
#include "support/recording_hud.h"

namespace {

constexpr float kMin = SaveData::CREDIT_MIN;
constexpr float kMax = SaveData::CREDIT_MAX;
constexpr float kMaxFloat = std::numeric_limits<float>::max();

class CreditLimit : public SaveFileTest {
protected:
    RecordingHud hud;
};

TEST_F(CreditLimit, DebtInterestStopsAtTheFloor) {
    struct Case {
        float before, after;
    };
    for (const Case& c : {Case{-1250.0f, -1250.0f + -1250.0f * 0.0005f}, Case{kMin, kMin},
                          Case{kMin * 0.9999f, kMin}, Case{-kMaxFloat, kMin}}) {
        SaveData& data = InstallEmptyColony();
        data.credit = c.before;
        data.UpdateResources();
        EXPECT_EQ(data.credit, c.after) << c.before;
    }
}

// An idle colony as the loop runs it: interest every production cycle (2 s), the shareholder cut
// every five minutes, for 100 hours of play; without the floor the debt passes every float.
TEST_F(CreditLimit, AnIdleColonysDebtSettlesAtTheFloor) {
    SaveData& data = InstallEmptyColony();
    TimeManager clock;
    float lowest = 0.0f;
    for (int cycle = 1; cycle <= 100 * 1800; ++cycle) {
        data.UpdateResources();
        if (cycle % 150 == 0) clock.every5minutes();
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
        SaveData& data = InstallEmptyColony();
        data.credit = c.before;
        data.AddCredit(c.change);
        EXPECT_EQ(data.credit, c.after) << c.before << " " << c.change;
    }
    // The shareholder cut at the floor, as the clock takes it.
    SaveData& data = InstallEmptyColony();
    data.credit = kMin;
    TimeManager clock;
    clock.every5minutes();
    EXPECT_EQ(data.credit, kMin);
}

// A save written before the limits may hold the debt that overflowed (-3.4e38); loading it gives
// the floor and says so, and play from there stays finite.
TEST_F(CreditLimit, ASaveBeyondTheLimitsLoadsAtThem) {
    for (const float saved : {-kMaxFloat, kMaxFloat, kMin * 2.0f, kMax * 2.0f}) {
        SaveData::Instance().credit = saved;
        Put("save0.dat", SaveJson::Encode(SaveData::Instance()));
        logs.clear();
        EXPECT_EQ(LoadedCredit(), saved < 0 ? kMin : kMax) << saved;
        EXPECT_NE(std::find_if(logs.begin(), logs.end(),
                               [](const std::string& l) {
                                   return l.rfind(Error("SaveData: credit "), 0) == 0 &&
                                          l.find("is out of range and becomes") != std::string::npos;
                               }),
                  logs.end())
            << saved;
        SaveData::Instance().UpdateResources();
        EXPECT_TRUE(std::isfinite(SaveData::Instance().credit));
    }
}

TEST_F(CreditLimit, ACreditWithinTheLimitsLoadsUnchangedAndSilently) {
    for (const float saved : {kMin, kMax, -1234.5f}) {
        SaveData::Instance().credit = saved;
        Put("save0.dat", SaveJson::Encode(SaveData::Instance()));
        logs.clear();
        EXPECT_EQ(LoadedCredit(), saved);
        for (const auto& l : logs) EXPECT_EQ(l.find("credit"), std::string::npos) << l;
    }
}

}  // namespace
