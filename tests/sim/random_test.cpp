#include <gtest/gtest.h>

#include "sim/random.h"

TEST(Random, DrawsFollowTheSeededGeneratorOverHalfOpenRanges) {
    Random::Seed(7);
    std::mt19937 reference(7);
    for (int i = 0; i < 200; ++i) {
        const int v = Random::Range(-5, 5);
        EXPECT_EQ(v, static_cast<int>(static_cast<uint32_t>(-5) + reference() % 10u));
        EXPECT_GE(v, -5);
        EXPECT_LT(v, 5);
    }
    EXPECT_EQ(Random::Range(3, 3), 3);  // empty range: no draw
    EXPECT_EQ(Random::Generator()(), reference());
}
