// One tap of the cargo menu, without the screen: what moves, what it costs or pays, and when a
// tap is refused.

#include <gtest/gtest.h>

#include <cstddef>

#include "rules/resources.h"
#include "support/clean_state.h"
#include "support/recording_hud.h"
#include "trade/cargo.h"

using R = Enums::Resource;

namespace {

// Fixture for single taps on an emptied colony with 10000 credit. A test takes a ship, usually
// from Trader, gives the colony room or stock with Store, and taps through Buy or Sell. The amount
// comes back as the return value, while warnings and colony events land in hud.calls, so both can
// be checked after one tap.
class CargoTest : public ColonyTest {
  protected:
    void SetUp() override {
        ColonyTest::SetUp();
        InstallEmptyColony(colony);
        colony.kpi.Happiness = 100.0f;
        colony.data.credit = 10000.0f;
    }

    // The new game's trade ship, landed with full buy slots, over empty land.
    Spaceship& Trader() {
        // The defaults fill the ship's slots, then buildings, registry and experience are wiped so
        // that later sums start from zero. A test that needs another credit sets it after this
        // call.
        data.SetDefaults();
        data.Buildings.clear();
        for (int i = 0; i < Core::GridTotal; ++i) data.Buildings.emplace_back(i);
        // Assigned in place, so the fixture's `resources` reference still points at the live
        // registry.
        colony.resources = Resources{};
        colony.xpQueue = 0.0f;
        data.Xp = XP{};
        return data.Spaceship2;
    }

    // A storage of that type on a slot holding `stored`; the registry follows. Returns its size.
    float Store(int slot, const std::string& id, R type, float stored) {
        // Placing on a slot already used replaces its building. The amount is written to the
        // building, and the registry learns of it only through UpdateResource, so the order
        // matters.
        Building& b = Place(colony, slot, id);
        b.Stored = stored;
        colony.UpdateResource(type);
        return resources.Get(type).Storage();
    }

    // Finds the first slot with these goods, or -1 if there is none. The callers index with the
    // result unchecked, so the goods must be in the list.
    static int SlotOf(const std::vector<SpaceshipSlot>& slots, R type) {
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].ResourceType == type) return static_cast<int>(i);
        return -1;
    }

    // One tap of the cargo menu: what moved. A refusal's warning goes to the HUD's log ahead of
    // what the colony itself showed during the tap, as the menu shows it.
    float Tap(ActionResult (*action)(Colony&, Spaceship&, int), Spaceship& ship, int x) {
        // The count is kept as an index because the action may grow the log, which would
        // invalidate an iterator. With 2 entries before the tap and one logged during it, the
        // alert goes in at index 2 and the other moves to 3.
        const size_t before = hud.calls.size();
        const ActionResult result = action(colony, ship, x);
        if (!result.alert.empty()) hud.calls.insert(hud.calls.begin() + static_cast<std::ptrdiff_t>(before), "alert:" + result.alert);
        return result.amount;
    }
    float Buy(Spaceship& ship, int x) { return Tap(Cargo::Buy, ship, x); }
    float Sell(Spaceship& ship, int x) { return Tap(Cargo::Sell, ship, x); }

    Resources& resources = colony.resources;
    SaveData& data = colony.data;
    RecordingHud hud{colony};
};

// The slot holds 500 at level 0 and 1750 at level 5, so a fifth is 100 and 350.
TEST_F(CargoTest, OneTapMovesAFifthOfTheSlotCapacity) {
    struct Case {
        int level;
        float moved;
    };
    for (const Case c : {Case{0, 100.0f}, Case{5, 350.0f}}) {
        SCOPED_TRACE(c.level);
        // Run again by hand, or the second case would start with the storages and credit of the
        // first.
        SetUp();
        Spaceship& ship = Trader();
        ship.UpgradeSlotCapacity = c.level;
        const int tools = SlotOf(ship.SlotsBuy, R::Tools);
        // A full slot and two storages keep stock and room from limiting the tap, which leaves the
        // portion as the only limit.
        ship.SlotsBuy[tools].Stored = ship.SlotCapacity();
        Store(0, "TOOLSTORAGE", R::Tools, 0.0f);
        Store(1, "TOOLSTORAGE", R::Tools, 0.0f);
        const float credit = data.credit;

        EXPECT_EQ(Buy(ship, tools), c.moved);
        EXPECT_FLOAT_EQ(resources.Get(R::Tools).Stored, c.moved);
        EXPECT_FLOAT_EQ(data.credit, credit + c.moved * resources.Get(R::Tools).PriceBuy);
        EXPECT_EQ(ship.SlotsBuy[tools].Stored, ship.SlotCapacity() - c.moved);
        EXPECT_EQ(ship.SlotsBuy[tools].TotalTraded, c.moved);
    }
}

// Workers come in tens, not in fifths of the 500 capacity, and the ship brings 20 of them.
TEST_F(CargoTest, WorkersComeTenATapAndEarnTheirExperience) {
    Spaceship& ship = Trader();
    Store(0, "WORKERHAB", R::Workers, 0.0f);
    Store(1, "WORKERHAB", R::Workers, 0.0f);
    // Room for all 20, so the third tap can only fail on the empty slot.
    ASSERT_GE(resources.Get(R::Workers).Storage(), 20.0f);
    const int workers = SlotOf(ship.SlotsBuy, R::Workers);
    ASSERT_EQ(ship.SlotsBuy[workers].Stored, 20.0f);

    EXPECT_EQ(Buy(ship, workers), 10.0f);
    EXPECT_EQ(resources.Get(R::Workers).Stored, 10.0f);
    EXPECT_EQ(colony.data.Xp.WorkersHired, 10.0f);
    // Exact because Trader emptied the queue: ten hires add ten times the multiplier.
    EXPECT_EQ(colony.xpQueue, 10.0f * Core::XP_MULTIPLIER_WORKERS);
    EXPECT_EQ(data.credit, 10000.0f + 10.0f * resources.Get(R::Workers).PriceBuy);

    // The slot's last ten, then an empty slot.
    EXPECT_EQ(Buy(ship, workers), 10.0f);
    EXPECT_EQ(Buy(ship, workers), 0.0f);
    EXPECT_EQ(hud.calls.back(), "alert:" + Labels::Get("MSG_SPACESHIP_SLOT_EMPTY"));
    EXPECT_EQ(colony.data.Xp.WorkersHired, 20.0f);
}

// Credit below zero before the tap blocks hiring, although goods may still push the colony into
// debt (see APurchaseIsChargedIntoDebt).
TEST_F(CargoTest, WorkersAreNotHiredIntoDebt) {
    Spaceship& ship = Trader();
    Store(0, "WORKERHAB", R::Workers, 0.0f);
    data.credit = -1.0f;
    const int workers = SlotOf(ship.SlotsBuy, R::Workers);

    EXPECT_EQ(Buy(ship, workers), 0.0f);
    EXPECT_EQ(ship.SlotsBuy[workers].Stored, 20.0f);
    EXPECT_EQ(resources.Get(R::Workers).Stored, 0.0f);
    EXPECT_EQ(data.credit, -1.0f);
    // One entry is the warning and the other was logged by the colony during the tap. Tap puts the
    // warning first.
    ASSERT_EQ(hud.calls.size(), 2u);
    EXPECT_EQ(hud.calls[0], "alert:" + Labels::Get("MSG_CANT_HIRE_WORKERS0"));
}

// The portion of 100 is cut to the 37.5 that still fits, and only that part is paid for. The cut
// itself gives no warning; the next tap, with no room left, does.
TEST_F(CargoTest, APurchaseFillsExactlyTheFreeStorageAndTheNextTapIsRefused) {
    Spaceship& ship = Trader();
    const float storage = Store(0, "CONCRETESTORAGE", R::Concrete, 0.0f);
    // The same slot is filled again: the first call was needed to learn the storage size.
    Store(0, "CONCRETESTORAGE", R::Concrete, storage - 37.5f);
    const int concrete = SlotOf(ship.SlotsBuy, R::Concrete);
    const float before = ship.SlotsBuy[concrete].Stored;
    const float credit = data.credit;

    EXPECT_EQ(Buy(ship, concrete), 37.5f);
    // An exact comparison works because 37.5 has an exact binary form.
    EXPECT_EQ(resources.Get(R::Concrete).Stored, storage);
    EXPECT_EQ(ship.SlotsBuy[concrete].Stored, before - 37.5f);
    EXPECT_FLOAT_EQ(data.credit, credit + 37.5f * resources.Get(R::Concrete).PriceBuy);
    EXPECT_TRUE(hud.calls.empty());

    EXPECT_EQ(Buy(ship, concrete), 0.0f);
    EXPECT_EQ(hud.calls, std::vector<std::string>{
                             "alert:" + Labels::Get("NOT_ENOUGH_STORAGE", Labels::Get("Concrete"))});
    EXPECT_EQ(ship.SlotsBuy[concrete].Stored, before - 37.5f);
}

// Free room is -50 here. It has to count as none, since a purchase of -50 would hand goods back
// and refund credit.
TEST_F(CargoTest, AColonyOverItsStorageBuysNothing) {
    Spaceship& ship = Trader();
    const float storage = Store(0, "CONCRETESTORAGE", R::Concrete, 0.0f);
    resources.Get(R::Concrete).Stored = storage + 50.0f;  // a storage was pulled down
    const int concrete = SlotOf(ship.SlotsBuy, R::Concrete);
    const float credit = data.credit;

    EXPECT_EQ(Buy(ship, concrete), 0.0f);
    EXPECT_EQ(data.credit, credit);
    EXPECT_EQ(ship.SlotsBuy[concrete].TotalTraded, 0.0f);
    EXPECT_EQ(hud.calls.size(), 1u);
}

// Only the credit before the tap could stop a purchase, and for goods it does not: 10 credits
// still buy the full 100.
TEST_F(CargoTest, APurchaseIsChargedIntoDebt) {
    Spaceship& ship = Trader();
    Store(0, "FUELSTORAGE", R::Fuel, 0.0f);
    data.credit = 10.0f;
    const int fuel = SlotOf(ship.SlotsBuy, R::Fuel);

    EXPECT_EQ(Buy(ship, fuel), 100.0f);
    // Prices for buying are negative, so the cost is added to the credit; the check below relies
    // on that.
    EXPECT_FLOAT_EQ(data.credit, 10.0f + 100.0f * resources.Get(R::Fuel).PriceBuy);
    EXPECT_LT(data.credit, 0.0f);
}

// With 40 in stock the portion of 100 shrinks to 40. The income counts as trade experience too,
// and the queue gets it times the trade multiplier.
TEST_F(CargoTest, ASaleOfLessThanOnePortionSellsTheStockThenIsRefused) {
    Spaceship& ship = Trader();
    Store(0, "WATERSTORAGE", R::Water, 40.0f);
    const int water = SlotOf(ship.SlotsSell, R::Water);
    const float credit = data.credit;
    const float price = resources.Get(R::Water).PriceSell;

    EXPECT_EQ(Sell(ship, water), 40.0f);
    EXPECT_EQ(resources.Get(R::Water).Stored, 0.0f);
    EXPECT_EQ(ship.SlotsSell[water].Stored, 40.0f);
    EXPECT_EQ(ship.SlotsSell[water].TotalTraded, 40.0f);
    EXPECT_FLOAT_EQ(data.credit, credit + 40.0f * price);
    EXPECT_FLOAT_EQ(colony.data.Xp.TradeIncome, 40.0f * price);
    EXPECT_FLOAT_EQ(colony.xpQueue, 40.0f * price * Core::XP_MULTIPLIER_TRADE);

    // Stock is now zero, so the tap warns and the 40 already loaded stay as they are.
    EXPECT_EQ(Sell(ship, water), 0.0f);
    EXPECT_EQ(hud.calls,
              std::vector<std::string>{"alert:" + Labels::Get("NOT_ENOUGH_XX0", Labels::Get("Water"))});
    EXPECT_EQ(ship.SlotsSell[water].Stored, 40.0f);
}

// The line's own capacity limits the sale: 100 first, then 175 - 100 = 75. Each tap is paid at
// once, without waiting for the order to be complete.
TEST_F(CargoTest, AContractLineOf175TakesTwoTapsPaidEach) {
    Spaceship& ship = colony.data.Spaceship0;
    ship.IsSpaceshipContract = true;
    // Fresh slots, of which only the first gets goods and a capacity; slot 1 serves below as the
    // line without goods.
    ship.SlotsSell = std::vector<SpaceshipSlot>(Spaceship::SlotCount);
    ship.SlotsSell[0].ResourceType = R::Iron;
    ship.SlotsSell[0].Capacity = 175.0f;
    Store(0, "IRONSTORAGE", R::Iron, 500.0f);
    const float price = resources.Get(R::Iron).PriceSell;
    const float credit = data.credit;

    EXPECT_EQ(Sell(ship, 0), 100.0f);
    EXPECT_FLOAT_EQ(data.credit, credit + 100.0f * price);
    EXPECT_FALSE(ship.IsSellSlotsFull());
    EXPECT_EQ(Sell(ship, 0), 75.0f);
    EXPECT_FLOAT_EQ(data.credit, credit + 100.0f * price + 75.0f * price);
    EXPECT_TRUE(ship.IsSellSlotsFull());
    // 500 in stock less the 175 loaded.
    EXPECT_EQ(resources.Get(R::Iron).Stored, 325.0f);

    // A full line takes nothing more, silently; nor does a line without goods.
    EXPECT_EQ(Sell(ship, 0), 0.0f);
    EXPECT_EQ(Sell(ship, 1), 0.0f);
    EXPECT_TRUE(hud.calls.empty());
    EXPECT_EQ(ship.SlotsSell[0].TotalTraded, 175.0f);
}

// The stock check comes before the rule against selling workers, which is why zero workers give a
// warning and 15 give silence.
TEST_F(CargoTest, WorkersAreNeverSold) {
    Spaceship& ship = Trader();
    const int workers = SlotOf(ship.SlotsSell, R::Workers);

    // With no workers at all the shortfall is named; with some, nothing happens.
    EXPECT_EQ(Sell(ship, workers), 0.0f);
    EXPECT_EQ(hud.calls,
              std::vector<std::string>{"alert:" + Labels::Get("NOT_ENOUGH_XX0", Labels::Get("Workers"))});
    Store(0, "WORKERHAB", R::Workers, 15.0f);
    EXPECT_EQ(Sell(ship, workers), 0.0f);
    // Still the one warning from the first tap.
    EXPECT_EQ(hud.calls.size(), 1u);
    EXPECT_EQ(resources.Get(R::Workers).Stored, 15.0f);
    EXPECT_EQ(ship.SlotsSell[workers].Stored, 0.0f);
}

// Tries the number just below the list, the first one past its ten slots and one far beyond. Each
// must return zero without reading a slot, and without a warning.
TEST_F(CargoTest, ASlotNumberOutsideTheListMovesNothing) {
    Spaceship& ship = Trader();
    const float credit = data.credit;
    for (int x : {-1, 10, 99}) {
        EXPECT_EQ(Buy(ship, x), 0.0f);
        EXPECT_EQ(Sell(ship, x), 0.0f);
    }
    EXPECT_EQ(data.credit, credit);
    EXPECT_TRUE(hud.calls.empty());
}

}  // namespace
