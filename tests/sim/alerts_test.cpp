#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/alerts.h"
#include "game/game_manager.h"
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
        data = &InstallEmptyColony();
    }
    SaveData* data = nullptr;
    GameManager game;
    RecordingMapView map;
};
}  // namespace

TEST_F(Alerts, ARaisedAlertPausesAndIsPushedOntoTheList) {
    for (int i = 0; i < 8; ++i) {
        Place(100 + i, "SOLARARRAY").Count = i + 1;
        data->AddAlert(A::LOW_MAINTENANCE, R::Maintenance, 100 + i);
    }
    Building& greenhouse = Place(20, "GREENHOUSE");
    greenhouse.Count = 3;
    game.SetBuildingAlert(20, A::STORAGES_EMPTY, R::Water);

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
    game.SetBuildingAlert(20, A::STORAGES_EMPTY, R::Water);
    game.ClearBuildingAlert(20, A::START_PRODUCTION);
    ASSERT_EQ(greenhouse.State, S::STARTED);
    map.calls.clear();

    game.SetBuildingAlert(20, A::STORAGES_EMPTY, R::Water);
    EXPECT_EQ(greenhouse.State, S::STARTED);
    EXPECT_EQ(greenhouse.Alert.Type, A::NONE);
    EXPECT_EQ(data->Alerts[1].Type, A::NONE) << "no second entry";
    EXPECT_TRUE(map.calls.empty());

    game.SetBuildingAlert(20, A::STORAGES_EMPTY, R::Food);  // another resource is another alert
    EXPECT_EQ(greenhouse.State, S::PAUSED);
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
        data->Alerts = {};
        game.SetBuildingAlert(5, c.type, R::Water);
        EXPECT_EQ(b.State, c.after) << Enums::Name(c.before) << " " << Enums::Name(c.type);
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
        b.Alert = Alert{c.alert, R::Water, 0, "GREENHOUSE", 1};
        map.calls.clear();
        game.ClearBuildingAlert(5, c.cleared);
        const std::string what = Enums::Name(c.alert) + " cleared by " + Enums::Name(c.cleared);
        EXPECT_EQ(b.State, c.after) << what;
        EXPECT_EQ(b.Alert.Type, c.gone ? A::NONE : c.alert) << what;
        const bool restarted = c.state != c.after;
        std::vector<std::string> expected;
        if (restarted) expected.push_back("float:None@5");
        if (c.gone) expected.push_back("clearalert@5");
        EXPECT_EQ(map.calls, expected) << what;
    }
}

TEST_F(Alerts, TextsIconsAndColours) {
    using From = SpriteSource::From;
    struct Case {
        A type;
        R resource;
        const char* text;
        const char* icon;
        SpriteSource resourceIcon;
        ColorName color;
    };
    const Case cases[] = {
        {A::LOW_MAINTENANCE, R::Maintenance, "Maintenance is low!", "Sprites/icons/icon_alert_Maintenance",
         {From::Icon, "icon_Maintenance"}, ColorName::ORANGE},
        {A::NOT_ENOUGH_WORKERS, R::Workers, "Not enough workers!", "Sprites/icons/icon_alert_Maintenance",
         {From::Icon, "icon_Workers"}, ColorName::ORANGE},
        {A::STORAGES_FULL, R::Food, "Food storages are full!", "Sprites/icons/icon_alert_Info",
         {From::Icon, "icon_Food"}, ColorName::GREEN},
        {A::STORAGES_EMPTY, R::PanteniteOre, "Not enough Pantenite Ore!", "Sprites/icons/icon_alert_Warning",
         {From::Icon, "icon_PanteniteOre"}, ColorName::RED},
        {A::CANT_STORE, R::Concrete, "A storage for Concrete is required!", "Sprites/icons/icon_alert_Warning",
         {From::Icon, "icon_Concrete"}, ColorName::RED},
        {A::CANT_CONSUME, R::Water, "Not enough Water!", "Sprites/icons/icon_alert_Warning",
         {From::Icon, "icon_Water"}, ColorName::RED},
        {A::ZERO_WORKERS, R::Workers, "No workers!", "Sprites/icons/icon_alert_Warning",
         {From::Icon, "icon_Workers"}, ColorName::RED},
        {A::STOPPED, R::None, "Stopped", "Sprites/icons/icon_alert_Stopped",
         {From::Asset, "Sprites/icons/icon_Stopped"}, ColorName::BLUE},
        {A::START_PRODUCTION, R::Water, "", "", {From::Icon, "icon_Water"}, ColorName::GREEN},
        {A::NONE, R::None, "", "", {From::Icon, "icon_None"}, ColorName::GREEN},
    };
    for (const auto& c : cases) {
        const std::string name = Enums::Name(c.type);
        EXPECT_EQ(AlertLook::AlertDescription(c.type, c.resource), c.text) << name;
        const SpriteSource icon = AlertLook::AlertIcon(c.type);
        EXPECT_EQ(icon.name, c.icon) << name;
        EXPECT_EQ(icon.from, *c.icon ? From::Asset : From::None) << name;
        EXPECT_EQ(AlertLook::AlertIconResource(c.type, c.resource), c.resourceIcon) << name;
        EXPECT_EQ(AlertLook::AlertColor(c.type), c.color) << name;
    }
}

TEST_F(Alerts, AListedAlertNamesTheBuildingAsWritten) {
    const Alert alert{A::STOPPED, R::None, 7, "SOLARARRAY", 2};
    EXPECT_EQ(alert.BuildingTitle(), "Solar Array 2");
}
