/*
 * Checks the terrain map and the building rule that rests on it. Core::Cell gives the kind of
 * ground at a slot from 0 to GridTotal - 1, and Core::CanConstruct decides whether a building ID
 * may stand on a slot. The first test counts the kinds over the whole map, the second pins how a
 * slot number maps to row and column, and the parameterised one pairs slots with building IDs.
 */
#include <gtest/gtest.h>

#include <map>

#include "rules/core.h"

TEST(Terrain, CellCountsMatchTheMap) {
    std::map<int, int> counts;
    for (int i = 0; i < Core::GridTotal; ++i) counts[Core::Cell(i)]++;
    // The counts add up to 484, which is 22 rows of 22, and comparing whole maps also fails if
    // another kind of ground turns up.
    const std::map<int, int> expected{{0, 54}, {1, 388}, {6, 10}, {7, 15}, {8, 12}, {9, 5}};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(Core::GridTotal, 484);
}

TEST(Terrain, SlotIndexIsRowTimesTwentyTwoPlusColumn) {
    // 3 * 22 + 17 = 83, with rows and columns counted from 0.
    EXPECT_EQ(Core::Cell(83), 6);   // row 3, column 17
    EXPECT_EQ(Core::Cell(60), 0);   // row 2, column 16
    EXPECT_EQ(Core::Cell(382), 9);  // row 17, column 8
    EXPECT_EQ(Core::Cell(230), 1);  // row 10, column 10
}

struct TerrainCase {
    int slot;
    const char* id;
    bool allowed;
};

void PrintTo(const TerrainCase& c, std::ostream* os) { *os << c.slot << ' ' << c.id; }

class TerrainRule : public testing::TestWithParam<TerrainCase> {};

TEST_P(TerrainRule, DepositsTakeOnlyTheirMinerAndLandTakesTheRest) {
    const auto& c = GetParam();
    EXPECT_EQ(Core::CanConstruct(c.slot, c.id), c.allowed) << c.slot << " " << c.id;
}

// Slot 83 is a deposit of kind 6: it takes WATERMINER but neither the quantum miner nor a server.
// Slot 60, of kind 0, refuses both buildings tried. Slot 0 is the reverse of a deposit, taking the
// quantum iron miner and refusing the plain one. An unknown ID is refused like a wrong building.
INSTANTIATE_TEST_SUITE_P(Slots, TerrainRule,
                         testing::Values(TerrainCase{83, "WATERMINER", true},
                                         TerrainCase{83, "QUANTUMWATERMINER", false},
                                         TerrainCase{83, "SERVER", false}, TerrainCase{60, "SOLARARRAY", false},
                                         TerrainCase{60, "WATERMINER", false},
                                         TerrainCase{0, "QUANTUMIRONMINER", true},
                                         TerrainCase{0, "IRONMINER", false},
                                         TerrainCase{382, "PANTENITEOREMINER", true},
                                         TerrainCase{382, "SOLARARRAY", false},
                                         TerrainCase{0, "NOT_A_BUILDING", false}));
