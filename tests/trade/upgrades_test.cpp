// The trade ship's upgrades without the screen: prices, payment, the cap at level 5 and what
// the levels do to the ship.

#include <gtest/gtest.h>

#include "support/clean_state.h"
#include "trade/upgrades.h"

namespace {

// Fixture that buys through its own Buy, which passes the result on and keeps refusal texts in
// `alerts`. A refusal without text leaves no entry, so an empty list means silence, not success.
class UpgradesTest : public ColonyTest {
  protected:
    void SetUp() override {
        ColonyTest::SetUp();
        // The pointer leads into the colony's data and is null until this has run.
        ship = &InstallEmptyColony(colony).Spaceship2;
    }
    ActionResult Buy(Spaceship& s, int upgrade) {
        ActionResult result = SpaceshipUpgrades::Buy(colony, s, upgrade);
        if (!result.alert.empty()) alerts.push_back("alert:" + result.alert);
        return result;
    }
    Spaceship* ship = nullptr;
    // A reference to the colony's credit: setting it before a purchase sets what the purchase is
    // paid from.
    float& credit = colony.data.credit;
    std::vector<std::string> alerts;  // the warnings the refusals answered, for the player
};

// The price for the step from level n is -5000 times n + 1, negative because it is added to the
// credit. Five steps cost 5 + 10 + 15 + 20 + 25 thousand; Price(5) has a value but no purchase
// reaches it.
TEST_F(UpgradesTest, PricesRiseByFiveThousandAStep) {
    const float expected[] = {-5000, -10000, -15000, -20000, -25000, -30000};
    float total = 0;
    for (int n = 0; n <= 5; ++n) {
        EXPECT_EQ(SpaceshipUpgrades::Price(n), expected[n]) << n;
        if (n < 5) total += SpaceshipUpgrades::Price(n);
    }
    EXPECT_EQ(total, -75000.0f);
}

// The credit must cover the whole price, with no buying into debt. The ships are local ones, which
// shows that the colony pays while the ship passed in gets the level.
TEST_F(UpgradesTest, ExactlyFiveThousandBuysTheFirstStepAndHalfACreditLessDoesNot) {
    for (int upgrade = 0; upgrade < SpaceshipUpgrades::Count; ++upgrade) {
        SCOPED_TRACE(upgrade);
        Spaceship fresh;
        credit = 5000.0f;
        EXPECT_TRUE(Buy(fresh, upgrade));
        EXPECT_EQ(credit, 0.0f);
        EXPECT_EQ(*SpaceshipUpgrades::Level(fresh, upgrade), 1);

        Spaceship other;
        credit = 4999.5f;
        EXPECT_FALSE(Buy(other, upgrade));
        EXPECT_EQ(credit, 4999.5f);
        EXPECT_EQ(*SpaceshipUpgrades::Level(other, upgrade), 0);
        EXPECT_EQ(alerts.back(), "alert:" + Labels::Get("NOT_ENOUGH_XX0", "Credits"));
    }
    // One refusal for each of the four upgrades; the purchases that succeeded added none.
    EXPECT_EQ(alerts.size(), 4u);
}

// Credit is ample, so only the cap can refuse. It does so without a warning, and so does an
// upgrade number past the last.
TEST_F(UpgradesTest, LevelFiveIsTheLastStep) {
    credit = 1e6f;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Buy(*ship, SpaceshipUpgrades::SlotCapacity));
    EXPECT_EQ(credit, 1e6f - 75000.0f);
    EXPECT_FALSE(Buy(*ship, SpaceshipUpgrades::SlotCapacity));
    EXPECT_EQ(ship->UpgradeSlotCapacity, 5);
    EXPECT_EQ(credit, 1e6f - 75000.0f);
    // A level past the end from a damaged save is not bought further either.
    ship->UpgradeTime = 7;
    EXPECT_FALSE(Buy(*ship, SpaceshipUpgrades::Time));
    EXPECT_EQ(ship->UpgradeTime, 7);
    EXPECT_FALSE(Buy(*ship, 4));
    EXPECT_TRUE(alerts.empty());
}

TEST_F(UpgradesTest, EachUpgradeAtLevelFive) {
    struct Case {
        int upgrade;
        float slotCapacity, fuelCapacity, burn;
        int travel;
    };
    const Case cases[] = {
        {SpaceshipUpgrades::SlotCapacity, 1750, 400, 2.0f, 120},
        {SpaceshipUpgrades::FuelCapacity, 500, 900, 2.0f, 120},
        {SpaceshipUpgrades::FuelConsumption, 500, 400, 0.75f, 120},
        {SpaceshipUpgrades::Time, 500, 400, 3.25f, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upgrade);
        Spaceship s;
        // Exactly the price of all five steps, set anew for each upgrade so that it ends at zero.
        credit = 75000.0f;
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(Buy(s, c.upgrade));
        EXPECT_EQ(credit, 0.0f);
        EXPECT_EQ(s.SlotCapacity(), c.slotCapacity);
        EXPECT_EQ(s.SlotAddValue(), c.slotCapacity * 0.2f);
        EXPECT_EQ(s.FuelCapacity(), c.fuelCapacity);
        EXPECT_EQ(s.FuelConsumption(), c.burn);
        EXPECT_EQ(s.TravelTime(), c.travel);
    }
    // All four at level 5: the two burn effects cancel.
    Spaceship all;
    // Level returns a pointer to the ship's own field, so the levels are written here without
    // paying.
    for (int u = 0; u < SpaceshipUpgrades::Count; ++u) *SpaceshipUpgrades::Level(all, u) = 5;
    EXPECT_EQ(all.SlotCapacity(), 1750.0f);
    EXPECT_EQ(all.FuelCapacity(), 900.0f);
    // 2 less 1.25 for consumption plus 1.25 for time.
    EXPECT_EQ(all.FuelConsumption(), 2.0f);
    EXPECT_EQ(all.TravelTime(), 70);
}

// The purchase raises the tank from 400 to 500 but adds no fuel, so the 400 on board no longer
// fill it.
TEST_F(UpgradesTest, ALargerTankLeavesAFullShipShortOfFull) {
    credit = 5000.0f;
    ship->FuelAmount = ship->FuelCapacity();
    ASSERT_TRUE(ship->IsFueled());
    ASSERT_TRUE(Buy(*ship, SpaceshipUpgrades::FuelCapacity));
    EXPECT_FALSE(ship->IsFueled());
}

}  // namespace
