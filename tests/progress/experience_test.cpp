/*
 * Checks the two halves of earning experience: AddXp raises the colony's counters at once but puts
 * the points into xpQueue, and Experience::Take draws them out in portions.
 */
#include <gtest/gtest.h>

#include "progress/experience.h"
#include "support/clean_state.h"

using E = Enums::ExperienceType;

namespace {
class Experiences : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        InstallEmptyColony(colony);
    }
};
}  // namespace

TEST_F(Experiences, EachGrantCountsAtOnceAndQueuesItsExperience) {
    struct Case {
        E type;
        float amount;
        float queued;
    };
    // Queued points follow a factor per type: 500 for an objective, 150 for each building or
    // worker, half a point per unit of trade. Type 0 queues nothing.
    const Case cases[] = {{E::OBJECTIVES, 1, 500}, {E::CONSTRUCTION, 1, 150}, {E::TRADE, 1000, 500},
                          {E::WORKERS, 10, 1500},  {static_cast<E>(0), 5, 0}};
    for (const auto& c : cases) {
        colony.xpQueue = 0.0f;
        colony.AddXp(c.type, c.amount);
        EXPECT_EQ(colony.xpQueue, c.queued) << static_cast<int>(c.type);
    }
    const XP& xp = colony.data.Xp;
    EXPECT_EQ(xp.ObjectivesCompleted, 1.0f);
    EXPECT_EQ(xp.ConstructedBuildings, 1.0f);
    EXPECT_EQ(xp.TradeIncome, 1000.0f);
    EXPECT_EQ(xp.WorkersHired, 10.0f);
    EXPECT_EQ(xp.Value, 0.0f);

    colony.AddXp(E::OBJECTIVES, 3);  // one objective per grant, whatever the amount
    EXPECT_EQ(xp.ObjectivesCompleted, 2.0f);
}

TEST_F(Experiences, TheQueueDrainsInPortions) {
    colony.AddXp(E::TRADE, 90);  // 45 queued
    EXPECT_EQ(Experience::Take(colony, 20), 20.0f);
    EXPECT_EQ(Experience::Take(colony, 20), 20.0f);
    // 45 points give 20, 20 and the remaining 5; after that the empty queue gives 0.
    EXPECT_EQ(Experience::Take(colony, 20), 5.0f);
    EXPECT_EQ(colony.xpQueue, 0.0f);
    EXPECT_EQ(Experience::Take(colony, 20), 0.0f);
}
