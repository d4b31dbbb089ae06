/*
 * Checks that Random reduces a Mersenne Twister's output modulo the width of the range, and that
 * equal seeds repeat the sequence.
 */
#include <gtest/gtest.h>

#include "sim/random.h"

TEST(Random, DrawsFollowTheSeededGeneratorOverHalfOpenRanges) {
    Random random{7};
    std::mt19937 reference(7);
    for (int i = 0; i < 200; ++i) {
        const int v = random.Range(-5, 5);
        // The unsigned sum wraps round: -5 becomes 4294967291, and adding a remainder of 7 gives
        // 2.
        EXPECT_EQ(v, static_cast<int>(static_cast<uint32_t>(-5) + reference() % 10u));
        EXPECT_GE(v, -5);
        EXPECT_LT(v, 5);
    }
    EXPECT_EQ(random.Range(3, 3), 3);  // empty range: no draw
    // The two generators still agree only if the empty range consumed nothing.
    EXPECT_EQ(random.Generator()(), reference());
}

TEST(Random, ReseedingStartsTheSequenceAgainAndEachGeneratorIsItsOwn) {
    Random a{3}, b{3};
    const int first = a.Range(0, 1000);
    EXPECT_EQ(b.Range(0, 1000), first);
    a.Seed(3);
    EXPECT_EQ(a.Range(0, 1000), first);
}
