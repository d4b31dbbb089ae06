/*
 * Pins down the state a colony begins with and how its record is replaced, searched and timed. The
 * fixture gives each colony test its own Colony, which holds no data until StartNew fills it or
 * Load hands it a record. The tests then read the result through colony.data, the same path after
 * either call. The clock test needs no colony: it sets the fields of a bare GameClock and ticks it
 * across the carries.
 */
#include <gtest/gtest.h>

#include "support/clean_state.h"
#include "support/log_capture.h"

using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {
class NewColony : public ColonyTest {};
}  // namespace

TEST_F(NewColony, FirstReadCreatesTheStartingColonyOnce) {
    // Has to exist before StartNew, since it collects lines only while it lives.
    LogCapture log;
    EXPECT_FALSE(colony.HasData());
    colony.StartNew();
    EXPECT_TRUE(colony.HasData());
    const SaveData& data = colony.data;
    EXPECT_EQ(log.lines, std::vector<std::string>{"[VORPEL] <color=green>Info: </color>GAME_STARTED_T0"});

    // Stops here on a wrong size, because the loops below index slots up to 483.
    ASSERT_EQ(data.Buildings.size(), 484u);
    for (int i = 0; i < 484; ++i) {
        const Building& b = data.Buildings[i];
        EXPECT_EQ(b.Index, i);
        const bool starter = i == 230 || i == 232 || i == 233;
        EXPECT_EQ(!b.ID.empty(), starter) << i;
        if (!starter) {
            EXPECT_EQ(b.State, S::EMPTY);
            // An empty slot still has Data to read, an entry with a sprite of its own, rather than
            // a null pointer.
            EXPECT_EQ(b.Data->SpriteName, "building_empty");
        }
    }
    const std::pair<int, const char*> starters[] = {{230, "SERVER"}, {232, "CONCRETESTORAGE"}, {233, "TOOLSTORAGE"}};
    for (const auto& [slot, id] : starters) {
        const Building& b = data.Buildings[slot];
        EXPECT_EQ(b.ID, id);
        // Compares identity, not content: the building has to refer to the very entry the lookup
        // returns.
        EXPECT_EQ(b.Data, BuildingDatas::Get(id));
        EXPECT_EQ(b.State, S::STARTED);
        EXPECT_EQ(b.Count, 1);
        EXPECT_EQ(b.Level, 1);
        EXPECT_EQ(b.Maintenance, 100.0f);
        EXPECT_EQ(b.IsBusy, 0);
    }
    EXPECT_EQ(data.Buildings[232].Stored, 400.0f);
    EXPECT_EQ(data.Buildings[233].Stored, 600.0f);

    EXPECT_EQ(data.credit, 30000.0f);
    EXPECT_EQ(data.Xp.Level, 1);
    EXPECT_EQ(data.Xp.ConstructedBuildings, 3.0f);
    // The experience for the starting buildings waits in the colony's queue, outside the saved
    // record, so Value is still 0.
    EXPECT_EQ(colony.xpQueue, 450.0f);
    EXPECT_EQ(data.Xp.Value, 0.0f);  // poured later by the HUD
    for (const auto& a : data.Alerts) EXPECT_EQ(a.Type, Enums::AlertType::NONE);
    EXPECT_EQ(data.objectiveStates, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(data.buildMenuFlashItem, -1);
    EXPECT_EQ(data.Time.TimeString(), "00:00:00");
}

TEST_F(NewColony, ShipsStartWithTheirOrdersAndCargo) {
    colony.StartNew();
    const SaveData& data = colony.data;
    const Spaceship* contracts[] = {&data.Spaceship0, &data.Spaceship1};
    const int times[] = {720, 960};
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(contracts[i]->IsSpaceshipContract);
        EXPECT_EQ(contracts[i]->Index, i);
        EXPECT_EQ(contracts[i]->State, Enums::SpaceshipState::LAUNCHED);
        EXPECT_EQ(contracts[i]->TimeTotal, times[i]);
        // Time remaining equals the total, so the whole countdown still lies ahead: 720 seconds
        // for the first ship and 960 for the second.
        EXPECT_EQ(contracts[i]->TimeRemain, times[i]);
        EXPECT_EQ(contracts[i]->SlotsBuy.size(), 10u);
        EXPECT_EQ(contracts[i]->SlotsBuy[0].ResourceType, R::None);
    }
    const Spaceship& trade = data.Spaceship2;
    EXPECT_FALSE(trade.IsSpaceshipContract);
    EXPECT_EQ(trade.Index, 2);
    EXPECT_EQ(trade.State, Enums::SpaceshipState::LANDED);
    EXPECT_EQ(trade.FuelAmount, 400.0f);
    EXPECT_EQ(trade.TimeTotal, 15);
    // The trade ship has landed, so nothing remains of its 15, unlike the contract ships above.
    EXPECT_EQ(trade.TimeRemain, 0);
    const R goods[] = {R::Workers, R::Concrete, R::Tools, R::Water,        R::Food,
                       R::Oxygen,  R::Hydrogen, R::Fuel,  R::PanteniteOre, R::Pantenite};
    // Runs parallel to goods, so the order matters: 20 belongs to Workers, and the two closing
    // zeros to PanteniteOre and Pantenite.
    const float stored[] = {20, 400, 400, 400, 400, 400, 400, 400, 0, 0};
    ASSERT_EQ(trade.SlotsBuy.size(), 10u);
    ASSERT_EQ(trade.SlotsSell.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(trade.SlotsBuy[i].ResourceType, goods[i]);
        EXPECT_EQ(trade.SlotsBuy[i].Stored, stored[i]);
        EXPECT_EQ(trade.SlotsBuy[i].Capacity, 0.0f);
        EXPECT_EQ(trade.SlotsSell[i].ResourceType, goods[i]);
        EXPECT_EQ(trade.SlotsSell[i].Stored, 0.0f);
    }
}

TEST_F(NewColony, AConstructedRecordHoldsTheInitialValues) {
    // Built without StartNew, so this shows what the constructor alone provides: credit, level and
    // ship slots, but no buildings, and a ship index of -1 that StartNew replaces with 0 to 2.
    const SaveData fresh;
    EXPECT_TRUE(fresh.Buildings.empty());
    EXPECT_EQ(fresh.credit, Core::STARTING_CREDITS);
    EXPECT_EQ(fresh.Xp.Level, 1);
    EXPECT_EQ(fresh.Spaceship0.Index, -1);
    EXPECT_EQ(fresh.Spaceship0.SlotsSell.size(), 10u);
    EXPECT_FALSE(colony.HasData()) << "a new colony object holds no colony until one starts or loads";
}

TEST_F(NewColony, ReplacingTheInstanceKeepsTheLoadedColony) {
    auto loaded = std::make_unique<SaveData>();
    loaded->credit = 5.0f;
    // Ownership moves into the colony, so loaded must not be used after this line.
    colony.Load(std::move(loaded));
    EXPECT_EQ(colony.data.credit, 5.0f);
    colony.Load(nullptr);  // a failed load keeps the colony
    EXPECT_EQ(colony.data.credit, 5.0f);
}

TEST_F(NewColony, CountingFindsTypesByExactIdentifier) {
    // Starts from empty slots so that the batteries placed here are the only ones to be found.
    SaveData& data = InstallEmptyColony(colony);
    Place(colony, 5, "BATTERY").Count = 4;
    Place(colony, 7, "BATTERY", S::PAUSED).Count = 2;
    Place(colony, 9, "BATTERY", S::STOPPED).Count = 7;
    // Keeps the Count of 1 that Place gives. It sits on the highest slot, so a search that simply
    // took the last battery would answer 1 instead of 7.
    Place(colony, 11, "BATTERY", S::CONSTRUCTING);
    EXPECT_EQ(data.BuildingAvailableCount("BATTERY"), 2);
    // 7 is the highest Count among the four, and it belongs to a stopped building, so being
    // stopped does not exclude it.
    EXPECT_EQ(data.BuildingLastCount("BATTERY"), 7);
    // The case differs, so nothing matches, and no match answers 0.
    EXPECT_EQ(data.BuildingLastCount("battery"), 0);
    EXPECT_EQ(data.BuildingAvailableCount("SERVER"), 0);
}

TEST(GameClock, TicksMinutesThenFiveMinutesThenHours) {
    GameClock clock;
    std::vector<std::string> events;
    // Reads the clock from inside the tick, so the recorded text shows the state at the moment the
    // event fires.
    clock.eventEveryMin = [&] { events.push_back("min " + clock.TimeString()); };
    clock.eventEvery5Min = [&] { events.push_back("5min"); };
    clock.minutes = 59;
    clock.seconds = 59;
    clock.Tick();
    // The minute goes from 59 to 60 and both events fire before the hour carries, hence 00:60:00.
    // Since 60 is a multiple of 5, the five-minute event follows the minute one. Listeners that
    // read the time must expect this value.
    EXPECT_EQ(events, (std::vector<std::string>{"min 00:60:00", "5min"}));
    EXPECT_EQ(clock.TimeString(), "01:00:00");
    EXPECT_EQ(clock.TotalSeconds(), 3600.0f);
    clock.hours = 125;
    // Hours are padded to two digits but not cut to two, so long games show three.
    EXPECT_EQ(clock.TimeString(), "125:00:00");
    clock.hours = 1, clock.minutes = 5, clock.seconds = 9;
    EXPECT_EQ(clock.TimeString(), "01:05:09");
    // From 9 seconds, 51 ticks reach 60, which carries once into minute 6.
    for (int i = 0; i < 51; ++i) clock.Tick();
    EXPECT_EQ(clock.TimeString(), "01:06:00");
    // Two events from the first tick plus a single minute event now.
    EXPECT_EQ(events.size(), 3u);  // 6 is no multiple of 5
}
