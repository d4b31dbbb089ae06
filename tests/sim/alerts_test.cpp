/*
 * Raises and clears alerts on a colony emptied before each test and compares three places: the
 * building's State and own Alert, the recent list in data->Alerts, and the calls the recording map
 * receives. A new alert reaches all three, while clearing acts on the building and the map and
 * leaves the list entry behind. That leftover entry is what makes a repeat of the same alert be
 * ignored. The last two tests cover the wording built from an alert's fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/alerts.h"
#include "support/clean_state.h"
#include "support/recording_ports.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {
class Alerts : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        InstallEmptyColony(colony);
    }
    Building& Place(int slot, const std::string& id, S state = S::STARTED) { return ::Place(colony, slot, id, state); }

    // Taken while the fixture is built, before SetUp empties the colony, so it relies on
    // colony.data keeping its address.
    SaveData* data = &colony.data;
    RecordingMapView map{colony};
};
}  // namespace

TEST_F(Alerts, ARaisedAlertPausesAndIsPushedOntoTheList) {
    // Eight alerts fill the list with the newest in front, 107 at index 0 down to 100 at index 7.
    // The ninth takes index 0 and shifts the rest, so index 1 then holds 107 and index 7 holds
    // 101.
    for (int i = 0; i < 8; ++i) {
        Place(100 + i, "SOLARARRAY").Count = i + 1;
        data->AddAlert(A::LOW_MAINTENANCE, R::Maintenance, 100 + i);
    }
    Building& greenhouse = Place(20, "GREENHOUSE");
    greenhouse.Count = 3;
    colony.SetBuildingAlert(20, A::STORAGES_EMPTY, R::Water);

    EXPECT_EQ(greenhouse.State, S::PAUSED);
    const Alert& own = greenhouse.Alert;
    EXPECT_EQ(own.Type, A::STORAGES_EMPTY);
    EXPECT_EQ(own.ResourceType, R::Water);
    EXPECT_EQ(own.BuildingIndex, 0) << "a building's own copy does not hold its index";
    EXPECT_EQ(own.BuildingID, "GREENHOUSE");
    EXPECT_EQ(own.BuildingCount, 3);
    const Alert& listed = data->Alerts[0];
    EXPECT_EQ(listed.Type, A::STORAGES_EMPTY);
    EXPECT_EQ(listed.BuildingIndex, 20);
    EXPECT_EQ(listed.BuildingCount, 3);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(data->Alerts[i].BuildingIndex, 108 - i) << i;  // moved down; 100 dropped
    EXPECT_EQ(map.calls, (std::vector<std::string>{"nofloat@20", "alert:STORAGES_EMPTY:Water@20"}));
}

TEST_F(Alerts, AnAlertStillListedIsNotRaisedAgain) {
    Building& greenhouse = Place(20, "GREENHOUSE");
    colony.SetBuildingAlert(20, A::STORAGES_EMPTY, R::Water);
    // START_PRODUCTION ends the pause and empties the building's own alert, but the list still
    // holds the Water entry.
    colony.ClearBuildingAlert(20, A::START_PRODUCTION);
    ASSERT_EQ(greenhouse.State, S::STARTED);
    map.calls.clear();

    // Same slot, type and resource as the listed entry, so neither the building, the list nor the
    // map may change.
    colony.SetBuildingAlert(20, A::STORAGES_EMPTY, R::Water);
    EXPECT_EQ(greenhouse.State, S::STARTED);
    EXPECT_EQ(greenhouse.Alert.Type, A::NONE);
    EXPECT_EQ(data->Alerts[1].Type, A::NONE) << "no second entry";
    EXPECT_TRUE(map.calls.empty());

    colony.SetBuildingAlert(20, A::STORAGES_EMPTY, R::Food);  // another resource is another alert
    EXPECT_EQ(greenhouse.State, S::PAUSED);
    // The Food alert went in at index 0 and pushed the Water one down.
    EXPECT_EQ(data->Alerts[1].ResourceType, R::Water);
}

TEST_F(Alerts, RaisingChangesTheStateAsItsTypeSays) {
    struct Case {
        S before;
        A type;
        S after;
    };
    const Case cases[] = {
        {S::STARTED, A::ZERO_WORKERS, S::PAUSED},       {S::STARTED, A::CANT_STORE, S::PAUSED},
        {S::STARTED, A::LOW_MAINTENANCE, S::STARTED},   {S::STARTED, A::NOT_ENOUGH_WORKERS, S::STARTED},
        {S::PAUSED, A::STOPPED, S::STOPPED},            {S::STARTED, A::STOPPED, S::STOPPED},
        {S::PAUSED, A::CANT_CONSUME, S::PAUSED},        {S::STOPPED, A::STORAGES_FULL, S::STOPPED},
    };
    for (const auto& c : cases) {
        Building& b = Place(5, "GREENHOUSE", c.before);
        b.Alert = {};
        // Without this the second STOPPED row would be ignored as a repeat, since both STOPPED
        // rows use slot 5 and Water.
        data->Alerts = {};
        colony.SetBuildingAlert(5, c.type, R::Water);
        EXPECT_EQ(b.State, c.after) << Enums::Name(c.before) << " " << Enums::Name(c.type);
        // The alert is recorded even where the state stays as it was, as with STORAGES_FULL on a
        // stopped building.
        EXPECT_EQ(b.Alert.Type, c.type);
    }
}

TEST_F(Alerts, ClearingFollowsItsTable) {
    struct Case {
        S state;
        A alert;
        A cleared;
        S after;
        bool gone;
    };
    // Whether the alert goes and whether the building restarts are separate results. CANT_STORE
    // takes LOW_MAINTENANCE off a paused building yet leaves it paused, and START_PRODUCTION does
    // not remove NOT_ENOUGH_WORKERS.
    const Case cases[] = {
        {S::PAUSED, A::ZERO_WORKERS, A::START_PRODUCTION, S::STARTED, true},
        {S::STARTED, A::NOT_ENOUGH_WORKERS, A::START_PRODUCTION, S::STARTED, false},
        {S::STARTED, A::ZERO_WORKERS, A::LOW_MAINTENANCE, S::STARTED, false},
        {S::STARTED, A::LOW_MAINTENANCE, A::LOW_MAINTENANCE, S::STARTED, true},
        {S::STARTED, A::LOW_MAINTENANCE, A::NOT_ENOUGH_WORKERS, S::STARTED, false},
        {S::STARTED, A::NOT_ENOUGH_WORKERS, A::NOT_ENOUGH_WORKERS, S::STARTED, true},
        {S::STOPPED, A::STOPPED, A::STOPPED, S::STARTED, true},
        {S::PAUSED, A::STORAGES_FULL, A::STOPPED, S::PAUSED, false},
        {S::PAUSED, A::LOW_MAINTENANCE, A::CANT_STORE, S::PAUSED, true},
        {S::STARTED, A::ZERO_WORKERS, A::NONE, S::STARTED, true},
    };
    for (const auto& c : cases) {
        Building& b = Place(5, "GREENHOUSE", c.state);
        // Written straight into the building because raising would change the state: ZERO_WORKERS
        // on a STARTED building could not be set up through SetBuildingAlert, which pauses it.
        b.Alert = Alert{c.alert, R::Water, 0, "GREENHOUSE", 1};
        map.calls.clear();
        colony.ClearBuildingAlert(5, c.cleared);
        const std::string what = Enums::Name(c.alert) + " cleared by " + Enums::Name(c.cleared);
        EXPECT_EQ(b.State, c.after) << what;
        EXPECT_EQ(b.Alert.Type, c.gone ? A::NONE : c.alert) << what;
        if (c.gone) {  // the whole record is the empty one the save file writes
            EXPECT_EQ(b.Alert.ResourceType, R::None) << what;
            EXPECT_EQ(b.Alert.BuildingID, "") << what;
            EXPECT_EQ(b.Alert.BuildingCount, 0) << what;
        }
        // The rows that change state all end in STARTED, so a difference here means a restart,
        // which the map must hear of before the alert is cleared.
        const bool restarted = c.state != c.after;
        std::vector<std::string> expected;
        if (restarted) expected.push_back("float:None@5");
        if (c.gone) expected.push_back("clearalert@5");
        EXPECT_EQ(map.calls, expected) << what;
    }
}

// The pictures and colours of an alert are the screen's; its text is the rules'.
TEST_F(Alerts, TextsIconsAndColours) {
    struct Case {
        A type;
        R resource;
        const char* text;
    };
    // Four of the types put the resource's display name into the text, so PanteniteOre reads
    // "Pantenite Ore". START_PRODUCTION gives an empty text even with a resource.
    const Case cases[] = {
        {A::LOW_MAINTENANCE, R::Maintenance, "Maintenance is low!"},
        {A::NOT_ENOUGH_WORKERS, R::Workers, "Not enough workers!"},
        {A::STORAGES_FULL, R::Food, "Food storages are full!"},
        {A::STORAGES_EMPTY, R::PanteniteOre, "Not enough Pantenite Ore!"},
        {A::CANT_STORE, R::Concrete, "A storage for Concrete is required!"},
        {A::CANT_CONSUME, R::Water, "Not enough Water!"},
        {A::ZERO_WORKERS, R::Workers, "No workers!"},
        {A::STOPPED, R::None, "Stopped"},
        {A::START_PRODUCTION, R::Water, ""},
        {A::NONE, R::None, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AlertDescription(c.type, c.resource), c.text) << Enums::Name(c.type);
}

TEST_F(Alerts, AListedAlertNamesTheBuildingAsWritten) {
    // No building was placed on slot 7, so the title has to come from the alert's own ID and
    // count.
    const Alert alert{A::STOPPED, R::None, 7, "SOLARARRAY", 2};
    EXPECT_EQ(alert.BuildingTitle(), "Solar Array 2");
}
