/*
 * Draws ship orders from a seeded generator and compares them with the goods and amounts each
 * level allows. LinesOf reduces an order to its filled lines and checks the slots' form, while
 * Possible builds the complete set of orders for a level, so the bracket test can demand that the
 * two sets match. The last tests fix the order of the random draws and that a returned list is
 * independent of earlier ones. Seeds are fixed, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <tuple>

#include "sim/random.h"
#include "trade/orders.h"

using R = Enums::Resource;

namespace {

class OrderTest : public testing::Test {
protected:
    // Each call advances the fixture's generator, so reseed first when a test needs a known order.
    std::vector<SpaceshipSlot> OrderAt(int level) { return GetSpaceshipOrder(level, random); }
    Random random{1};
};

// An order's lines as (goods, amount) pairs, checking that the rest carries nothing.
using Lines = std::vector<std::pair<R, float>>;
// Filled lines must stand together at the front of the ten slots, with nothing loaded or traded
// yet. Failed checks do not stop the walk, so the lines are returned in any case.
Lines LinesOf(const std::vector<SpaceshipSlot>& order) {
    EXPECT_EQ(order.size(), 10u);
    Lines lines;
    bool ended = false;
    for (const auto& slot : order) {
        EXPECT_EQ(slot.Stored, 0.0f);
        EXPECT_EQ(slot.TotalTraded, 0.0f);
        if (slot.ResourceType == R::None) {
            EXPECT_EQ(slot.Capacity, 0.0f);
            ended = true;
            continue;
        }
        EXPECT_FALSE(ended) << "a line after an empty slot";
        lines.emplace_back(slot.ResourceType, slot.Capacity);
    }
    return lines;
}

// Every order a level can produce: the goods table with the amounts of level L or L + 1.
std::set<Lines> Possible(int level, const std::vector<std::vector<R>>& goods) {
    // The unit belongs to the line's position, not to its goods: iron is 35 a step as first line
    // and 25 as second.
    const float unit[] = {35.0f, 25.0f, 15.0f};
    std::set<Lines> all;
    for (const auto& choice : goods)
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                for (int c = 0; c < 2; ++c) {
                    // Each line steps up on its own. At level 10 two lines can be 350 or 385 with
                    // 250 or 275.
                    const int steps[] = {level + a, level + b, level + c};
                    Lines lines;
                    for (size_t i = 0; i < choice.size(); ++i)
                        lines.emplace_back(choice[i], unit[i] * static_cast<float>(steps[i]));
                    // Shorter choices repeat here, and the set drops the copies: one line gives 2
                    // different orders out of 8 rounds.
                    all.insert(lines);
                }
    return all;
}

TEST_F(OrderTest, EachLevelBracketOrdersItsGoodsInItsAmounts) {
    const std::vector<std::vector<R>> low = {{R::Mineral}, {R::Iron}};
    const std::vector<std::vector<R>> mid = {{R::Iron, R::Tools}, {R::Mineral, R::Concrete}, {R::Water}};
    const std::vector<std::vector<R>> high = {
        {R::Mineral, R::Iron, R::Tools}, {R::Iron, R::Mineral, R::Concrete}, {R::Oxygen, R::Hydrogen, R::Fuel},
        {R::Water, R::Food}};
    auto top = high;
    top.push_back({R::Pantenite});
    // Levels on both sides of each bracket edge: 9 and 10, 15 and 16, 23 and 24.
    const std::pair<int, const std::vector<std::vector<R>>*> cases[] = {
        {1, &low}, {9, &low}, {10, &mid}, {15, &mid}, {16, &high}, {23, &high}, {24, &top}, {40, &top}};
    for (const auto& [level, goods] : cases) {
        SCOPED_TRACE(level);
        const auto expected = Possible(level, *goods);
        std::set<Lines> seen;
        // The largest set has 30 orders (three choices of 8, one of 4, one of 2), so 600 seeds
        // leave ample room to meet them all.
        for (uint32_t seed = 0; seed < 600; ++seed) {
            random.Seed(seed);
            const Lines lines = LinesOf(OrderAt(level));
            EXPECT_TRUE(expected.count(lines)) << "unexpected order";
            seen.insert(lines);
        }
        // Equality also fails when an allowed order never turns up, which the check inside the
        // loop cannot see.
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(OrderTest, SpotValuesAtTheBracketEdges) {
    // Level 1: one line of 35 or 70; level 16: 560/595, 400/425, 240/255.
    std::set<float> level1, level16First, level16Third;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        random.Seed(seed);
        level1.insert(OrderAt(1)[0].Capacity);
        const auto order = OrderAt(16);
        // Water with food has only two lines, so there is no third amount to collect.
        if (order[2].ResourceType == R::None) continue;
        level16First.insert(order[0].Capacity);
        level16Third.insert(order[2].Capacity);
    }
    EXPECT_EQ(level1, (std::set<float>{35.0f, 70.0f}));
    EXPECT_EQ(level16First, (std::set<float>{560.0f, 595.0f}));
    EXPECT_EQ(level16Third, (std::set<float>{240.0f, 255.0f}));
}

TEST_F(OrderTest, ThreeAmountDrawsComeBeforeTheGoodsDraw) {
    // Random::Range(min, max) is min + g() % (max - min); replay the generator by hand.
    const R firstGoods[] = {R::Mineral, R::Iron, R::Oxygen, R::Water};
    for (uint32_t seed = 0; seed < 50; ++seed) {
        std::mt19937 g(seed);
        // Declarators in one declaration are evaluated from left to right, so these four draws
        // have a fixed order.
        const uint32_t a = g() % 2, b = g() % 2, c = g() % 2, goods = g() % 4;
        random.Seed(seed);
        const auto order = OrderAt(16);
        EXPECT_EQ(order[0].ResourceType, firstGoods[goods]);
        EXPECT_EQ(order[0].Capacity, 35.0f * static_cast<float>(16 + a));
        EXPECT_EQ(order[1].Capacity, 25.0f * static_cast<float>(16 + b));
        // Choice 3 has two lines; its third amount is drawn all the same, then dropped.
        EXPECT_EQ(order[2].Capacity, goods == 3 ? 0.0f : 15.0f * static_cast<float>(16 + c));
        // The next draw continues after the four of this order.
        EXPECT_EQ(random.Generator()(), g());
    }
}

// Loads goods into one order and draws another; a list shared between calls would still show the
// 10.
TEST_F(OrderTest, EveryOrderIsANewList) {
    auto first = OrderAt(5);
    first[0].Stored = 10.0f;
    const auto second = OrderAt(5);
    EXPECT_EQ(second[0].Stored, 0.0f);
}

}  // namespace
