// A save holding any float as the credit loads within SaveData::CREDIT_MIN and CREDIT_MAX.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/save_fixture.h"

namespace {

constexpr float kMin = SaveData::CREDIT_MIN;
constexpr float kMax = SaveData::CREDIT_MAX;
constexpr float kMaxFloat = std::numeric_limits<float>::max();

class SavedCredit : public SaveFileTest {};

// A save written before the limits may hold the debt that overflowed (-3.4e38); loading it gives
// the floor and says so, and play from there stays finite.
TEST_F(SavedCredit, ASaveBeyondTheLimitsLoadsAtThem) {
    for (const float saved : {-kMaxFloat, kMaxFloat, kMin * 2.0f, kMax * 2.0f}) {
        colony.data.credit = saved;
        Put("save0.dat", SaveJson::Encode(colony.data));
        logs.clear();
        EXPECT_EQ(LoadedCredit(), saved < 0 ? kMin : kMax) << saved;
        EXPECT_NE(std::find_if(logs.begin(), logs.end(),
                               [](const std::string& l) {
                                   return l.rfind(Error("SaveData: credit "), 0) == 0 &&
                                          l.find("is out of range and becomes") != std::string::npos;
                               }),
                  logs.end())
            << saved;
        colony.UpdateResources();
        EXPECT_TRUE(std::isfinite(colony.data.credit));
    }
}

TEST_F(SavedCredit, ACreditWithinTheLimitsLoadsUnchangedAndSilently) {
    for (const float saved : {kMin, kMax, -1234.5f}) {
        colony.data.credit = saved;
        Put("save0.dat", SaveJson::Encode(colony.data));
        logs.clear();
        EXPECT_EQ(LoadedCredit(), saved);
        for (const auto& l : logs) EXPECT_EQ(l.find("credit"), std::string::npos) << l;
    }
}

}  // namespace
