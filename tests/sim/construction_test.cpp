// The player's actions on the map's buildings, as the taps and the script commands call them.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rules/building_data.h"
#include "rules/core.h"
#include "sim/actions.h"
#include "support/clean_state.h"
#include "support/recording_ports.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {
// The starting colony: a server on 230, 400 concrete on 232, 600 tools on 233.
class Construction : public ColonyTest {
protected:
    // UpdateResources has to follow StartNew, because the cost checks read the totals in
    // colony.resources and not the stores themselves.
    void SetUp() override {
        ColonyTest::SetUp();
        colony.StartNew();
        colony.UpdateResources();
    }
    // Finds the call anywhere in the record, so neither its position nor other calls matter.
    bool MapDid(const std::string& call) const {
        return std::find(map.calls.begin(), map.calls.end(), call) != map.calls.end();
    }
    // Gives the lowest slot whose terrain has this value, or -1 if there is none. The tests use
    // the result as a slot unchecked, so the value has to occur in the grid.
    static int FirstCell(int value) {
        for (int i = 0; i < Core::GridTotal; ++i)
            if (Core::Cell(i) == value) return i;
        return -1;
    }
    Building& Place(int slot, const std::string& id, S state = S::STARTED) { return ::Place(colony, slot, id, state); }
    // Asks about every slot of the grid, so that comparing the sets shows both a missing slot and
    // one too many.
    std::set<int> SlotsTaking(const std::string& id) const {
        std::set<int> slots;
        for (int i = 0; i < Core::GridTotal; ++i)
            if (Actions::SlotTakes(colony, i, id)) slots.insert(i);
        return slots;
    }

    SaveData* data = &colony.data;
    RecordingMapView map{colony};
    RecordingSound sound{colony};
};
}  // namespace

TEST_F(Construction, PlacingAnIronMinerMarksExactlyTheEmptyIronDeposits) {
    const int taken = FirstCell(8);
    Place(taken, "IRONMINER");
    std::set<int> expected;
    for (int i = 0; i < Core::GridTotal; ++i)
        if (Core::Cell(i) == 8 && i != taken) expected.insert(i);
    // Keeps the comparison from passing merely because both sets are empty.
    ASSERT_GT(expected.size(), 10u);

    // The level is raised to the one that unlocks the miner, leaving only terrain and occupancy to
    // decide about the slots.
    data->Xp.Level = BuildingDatas::Get("IRONMINER")->LevelUnlocked;
    EXPECT_TRUE(Actions::CanPlace(colony, "IRONMINER"));
    EXPECT_EQ(SlotsTaking("IRONMINER"), expected);
}

TEST_F(Construction, ATapChoosesOnlyAnEmptySlotThatTheTerrainAllows) {
    EXPECT_FALSE(Actions::SlotTakes(colony, 230, "SOLARARRAY"));
    EXPECT_FALSE(Actions::SlotTakes(colony, FirstCell(0), "SOLARARRAY"));
    EXPECT_TRUE(Actions::SlotTakes(colony, 0, "SOLARARRAY"));
    EXPECT_TRUE(Actions::SlotTakes(colony, 1, "SOLARARRAY"));
    // An occupied slot, terrain that refuses the building, and the indexes just before the first
    // and just after the last slot.
    for (int slot : {230, FirstCell(0), -1, Core::GridTotal}) {
        const ActionResult refused = Actions::Construct(colony, "SOLARARRAY", slot);
        EXPECT_FALSE(refused) << slot;
        // An empty alert tells this refusal apart from an unmet cost, which carries a text and the
        // resource to get help on.
        EXPECT_TRUE(refused.alert.empty()) << "the map shows nothing for it";
    }
    EXPECT_EQ(data->Buildings[230].ID, "SERVER");
    EXPECT_TRUE(map.calls.empty());
}

TEST_F(Construction, PlacingTakesTheCostsEvenIntoDebt) {
    // Less than the 300 credits needed. Credit is no condition for building, so it ends at 100 -
    // 300 = -200, whereas tools that are short do refuse it.
    data->credit = 100;
    data->buildMenuFlashItem = 2;
    ASSERT_TRUE(Actions::Construct(colony, "SOLARARRAY", 1));  // 25 tools, 75 concrete, 300 credits
    const Building& site = data->Buildings[1];
    EXPECT_EQ(site.ID, "SOLARARRAY");
    EXPECT_EQ(site.State, S::CONSTRUCTING);
    EXPECT_EQ(site.TimeRemain, 20);
    EXPECT_EQ(data->credit, -200.0f);
    EXPECT_EQ(data->Buildings[233].Stored, 575.0f);
    EXPECT_EQ(data->Buildings[232].Stored, 325.0f);
    // The totals already show the payment although the test did not call UpdateResources, so a
    // second Construct would be checked against what is left.
    EXPECT_EQ(colony.resources.Get(R::Tools).Stored, 575.0f);
    EXPECT_EQ(data->buildMenuFlashItem, -1);
    EXPECT_TRUE(MapDid("image@1"));
    EXPECT_EQ(sound.played, std::vector<std::string>{"sfx_industrial"});
}

TEST_F(Construction, TooFewToolsKeepsTheMapAsItIs) {
    data->Xp.Level = BuildingDatas::Get("CARBONDIOXIDEREMOVER")->LevelUnlocked;
    data->Buildings[233].Stored = 100;
    // Carries the lowered stock into the totals; without it the check would still see 600 tools.
    colony.UpdateResources();
    // The check made before placing and the placing itself must refuse alike, so both results pass
    // through the same expectations.
    for (const ActionResult& refused : {Actions::CanPlace(colony, "CARBONDIOXIDEREMOVER"),  // 150 tools
                                        Actions::Construct(colony, "CARBONDIOXIDEREMOVER", 0)}) {
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.alert, "Not enough tools!");
        EXPECT_EQ(refused.help, R::Tools);
    }
    EXPECT_TRUE(data->Buildings[0].ID.empty());
    EXPECT_EQ(data->Buildings[233].Stored, 100.0f);
    EXPECT_TRUE(map.calls.empty());
}

TEST_F(Construction, ANewBuildingCountsOnFromTheHighestOfItsType) {
    ASSERT_TRUE(Actions::Construct(colony, "SERVER", 0));
    // The starting server on 230 has the number 1, so the next one gets 2.
    EXPECT_EQ(data->Buildings[0].Count, 2);
    while (data->Buildings[0].State == S::CONSTRUCTING) colony.TickBuildings();  // no demolishing a site
    ASSERT_TRUE(Actions::Demolish(colony, 230));
    ASSERT_TRUE(Actions::Demolish(colony, 0));
    // With both servers gone there is no highest number to count on from, and numbering starts at
    // 1 again.
    ASSERT_TRUE(Actions::Construct(colony, "SERVER", 1));
    EXPECT_EQ(data->Buildings[1].Count, 1);
}

TEST_F(Construction, MovingKeepsTheWholeBuilding) {
    Building& greenhouse = Place(50, "GREENHOUSE", S::PAUSED);
    greenhouse.Alert = Alert{A::STORAGES_EMPTY, R::Water, 0, "GREENHOUSE", 2};
    greenhouse.Count = 2;
    greenhouse.WorkerBusy = 4;
    greenhouse.Maintenance = 70;

    // Slots that cannot take it are refused and nothing moves.
    EXPECT_FALSE(Actions::Move(colony, 50, 230));
    EXPECT_FALSE(Actions::Move(colony, 50, FirstCell(0)));
    EXPECT_EQ(data->Buildings[50].ID, "GREENHOUSE");

    ASSERT_TRUE(Actions::Move(colony, 50, 51));
    // The older reference named greenhouse still refers to slot 50, which the move empties, so the
    // result is read through slot 51.
    const Building& moved = data->Buildings[51];
    EXPECT_EQ(moved.ID, "GREENHOUSE");
    // The index belongs to the slot and not to the building: it becomes 51 here, while the emptied
    // slot keeps 50.
    EXPECT_EQ(moved.Index, 51);
    EXPECT_EQ(moved.State, S::PAUSED);
    EXPECT_EQ(moved.Alert.Type, A::STORAGES_EMPTY);
    EXPECT_EQ(moved.Alert.ResourceType, R::Water);
    EXPECT_EQ(moved.Count, 2);
    EXPECT_EQ(moved.WorkerBusy, 4.0f);
    EXPECT_EQ(moved.Maintenance, 70.0f);
    EXPECT_TRUE(data->Buildings[50].ID.empty());
    EXPECT_EQ(data->Buildings[50].Index, 50);
    EXPECT_TRUE(MapDid("image@51"));
    EXPECT_TRUE(MapDid("demolish@50"));
}

TEST_F(Construction, RepairingCostsToolsByHowWornTheBuildingIs) {
    Building& server = data->Buildings[230];
    server.Maintenance = 59;
    const ActionResult repaired = Actions::Repair(colony, 230);
    EXPECT_TRUE(repaired);
    // The cost is 5 tools plus 1.1 for each missing point: 5 + 41 * 1.1 = 50.1.
    EXPECT_FLOAT_EQ(repaired.amount, 50.1f);
    EXPECT_EQ(server.Maintenance, 100.0f);
    EXPECT_FLOAT_EQ(data->Buildings[233].Stored, 600.0f - 50.1f);

    data->Buildings[233].Stored = 70;
    colony.UpdateResources();
    // 5 + 60 * 1.1 = 71, one more than the 70 in store. The repair is refused whole, with no
    // partial repair for the tools at hand.
    server.Maintenance = 40;  // 71 tools
    const ActionResult refused = Actions::Repair(colony, 230);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.alert, "Not enough tools!");
    EXPECT_EQ(server.Maintenance, 40.0f);
    EXPECT_EQ(data->Buildings[233].Stored, 70.0f);
}

TEST_F(Construction, DemolishingGivesNothingBack) {
    data->AddAlert(A::CANT_CONSUME, R::Electricity, 232);
    const float credit = data->credit;
    ASSERT_TRUE(Actions::Demolish(colony, 232));
    EXPECT_TRUE(data->Buildings[232].ID.empty());
    EXPECT_EQ(data->Buildings[232].Index, 232);
    // The 400 concrete kept here is lost with the store and is not moved elsewhere, as the total
    // below confirms.
    EXPECT_EQ(data->Buildings[232].Stored, 0.0f);
    EXPECT_TRUE(MapDid("demolish@232"));
    colony.UpdateResources();
    EXPECT_EQ(colony.resources.Get(R::Concrete).Stored, 0.0f);
    EXPECT_EQ(colony.resources.Get(R::Tools).Stored, 600.0f);
    EXPECT_EQ(data->credit, credit);
    EXPECT_EQ(data->Alerts[0].BuildingIndex, 232) << "the list keeps its entries";
}

TEST_F(Construction, TheOffSwitchAlwaysStopsAndTheOnSwitchStarts) {
    Building& greenhouse = Place(60, "GREENHOUSE");
    // A full crew shows that switching off sends the workers away and also updates the colony's
    // count of busy ones.
    greenhouse.WorkerBusy = 6;
    ASSERT_TRUE(Actions::Power(colony, 60));
    EXPECT_EQ(greenhouse.State, S::STOPPED);
    EXPECT_EQ(greenhouse.WorkerBusy, 0.0f);
    EXPECT_EQ(colony.resources.WorkersBusy, 0.0f);
    EXPECT_EQ(greenhouse.Alert.Type, A::STOPPED);
    ASSERT_TRUE(Actions::Power(colony, 60));
    EXPECT_EQ(greenhouse.State, S::STARTED);
    EXPECT_EQ(greenhouse.Alert.Type, A::NONE);

    // The same stop is still among the recent alerts; the switch stops the building all the same.
    ASSERT_TRUE(data->AlertExist(A::STOPPED, R::None, 60));
    // SetBuildingAlert ignores an alert that is still listed, so the switch cannot depend on that
    // check to stop the building.
    ASSERT_TRUE(Actions::Power(colony, 60));
    EXPECT_EQ(greenhouse.State, S::STOPPED);
    EXPECT_EQ(greenhouse.Alert.Type, A::STOPPED);
    // The second stop got an entry of its own and moved the first down to index 1.
    EXPECT_EQ(data->Alerts[1].Type, A::STOPPED);
}
