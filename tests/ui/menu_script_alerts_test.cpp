// The alerts menu: one row per recorded alert, newest first, filled from the alert's look.

#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "persist/labels.h"

using A = Enums::AlertType;
using R = Enums::Resource;

namespace {

// Records alerts for buildings of a new colony and checks how the alerts menu turns them into its
// eight rows: order, texts, icons, colours and the line for an empty list. Alerts go into the save
// data, mostly through AddAlert, and the rows are filled from there when the menu opens, when
// UpdateCurrentMenu refreshes it, or by a direct SetAndTick. Each case stops the loop first, so
// that no alerts of the production cycle mix with its own. Built supplies slots that really hold a
// building, since a row's title comes from the building.
class MenuScriptAlertsTest : public HudTest {
protected:
    // The slots of the new colony's buildings.
    std::vector<int> Built() {
        // Entries with an empty ID are skipped. The collected Index values serve both as the slot
        // for AddAlert and as a position in Data().Buildings.
        std::vector<int> slots;
        for (const Building& b : Data().Buildings)
            if (!b.ID.empty()) slots.push_back(b.Index);
        return slots;
    }
};

TEST_F(MenuScriptAlertsTest, ThreeAlertsShowRowsZeroToTwoAndHideTheRest) {
    Start();
    Game().IsStarted = false;  // the production cycle adds alerts of its own
    Data().Alerts = {};
    const auto built = Built();
    // Fatal, because built[0] to built[2] are read below.
    ASSERT_GE(built.size(), 3u);
    SaveData& data = Data();
    // Added oldest first, so they appear in reverse: built[2] in row 0, built[1] in row 1 and
    // built[0] in row 2.
    data.AddAlert(A::STORAGES_EMPTY, R::Electricity, built[0]);
    data.AddAlert(A::LOW_MAINTENANCE, R::Maintenance, built[1]);
    data.AddAlert(A::CANT_STORE, R::Concrete, built[2]);
    TapNode("btnMenuAlerts");
    ASSERT_TRUE(Shown("MenuAlerts"));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Shown("MenuAlerts/Item" + std::to_string(i)), i < 3) << i;
    EXPECT_EQ(TextOf("MenuAlerts/txtTitle"), "ALERTS");

    // Row 0 is the newest: the missing concrete storage.
    const Building& b = data.Buildings[static_cast<size_t>(built[2])];
    // The title is the building's name followed by its Count, which tells buildings of one kind
    // apart.
    EXPECT_EQ(TextOf("MenuAlerts/Item0/TextTitle"), Labels::Get(b.ID + "_NAME") + " " + std::to_string(b.Count));
    EXPECT_EQ(TextOf("MenuAlerts/Item0/TextDesc"), Labels::Get("STORAGE_REQUIRED", Labels::Get("Concrete")));
    EXPECT_EQ(Node("MenuAlerts/Item0/ImageAlert").image->sprite->path, "Sprites/icons/icon_alert_Warning");
    EXPECT_EQ(Node("MenuAlerts/Item0/ImageIcon").image->sprite->name, "icon_Concrete");
    const engine::Color red = engine::Color::Bytes(255, 61, 59);
    // Green alone is enough to tell the looks apart: 61 for red, 126 for orange and 138 for the
    // blue of a stopped building.
    EXPECT_EQ(Node("MenuAlerts/Item0/TextTitle").text->color.g, red.g);
    EXPECT_EQ(Node("MenuAlerts/Item0/TextTimestamp").text->color.g, red.g);
    EXPECT_EQ(TextOf("MenuAlerts/Item0/TextTimestamp"), "");

    // Row 1, low maintenance: orange with the maintenance sign.
    EXPECT_EQ(TextOf("MenuAlerts/Item1/TextDesc"), Labels::Get("LOW_MAINTENANCE"));
    EXPECT_EQ(Node("MenuAlerts/Item1/ImageAlert").image->sprite->path, "Sprites/icons/icon_alert_Maintenance");
    EXPECT_EQ(Node("MenuAlerts/Item1/TextTitle").text->color.g, engine::Color::Bytes(255, 126, 45).g);
}

TEST_F(MenuScriptAlertsTest, TheListFollowsNewAlertsWhileOpenAndTheCloseButtonCloses) {
    Start();
    Game().IsStarted = false;
    Data().Alerts = {};
    TapNode("btnMenuAlerts");
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Shown("MenuAlerts/Item" + std::to_string(i)));
    const auto built = Built();
    Data().AddAlert(A::STOPPED, R::None, built[0]);
    Menus().UpdateCurrentMenu();  // the step's refresh
    EXPECT_TRUE(Shown("MenuAlerts/Item0"));
    // The alert names no resource, so the icon is that of the stopped state rather than a
    // resource's.
    EXPECT_EQ(Node("MenuAlerts/Item0/ImageIcon").image->sprite->path, "Sprites/icons/icon_Stopped");
    EXPECT_EQ(Node("MenuAlerts/Item0/TextTitle").text->color.g, engine::Color::Bytes(48, 138, 226).g);
    TapNode("MenuAlerts/BtnClose");
    EXPECT_EQ(Menus().currentMenuType, Enums::Menu::None);
    EXPECT_FALSE(Shown("MenuAlerts"));
}

TEST_F(MenuScriptAlertsTest, AnEmptyListSaysSoUntilAnAlertIsRaised) {
    Start();
    Game().IsStarted = false;
    Data().Alerts = {};
    TapNode("btnMenuAlerts");
    ASSERT_TRUE(Shown("MenuAlerts"));
    EXPECT_TRUE(Shown("MenuAlerts/TextNone"));
    EXPECT_EQ(TextOf("MenuAlerts/TextNone"), "No alerts: every building runs as it should.");
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Shown("MenuAlerts/Item" + std::to_string(i))) << i;

    // A building stops; the loop's next step brings its row in place of the line.
    TheColony().SetBuildingAlert(Built()[0], A::STOPPED, R::None);
    // Unlike the case above, nothing calls the refresh by hand: the loop itself has to bring the
    // row within these 40 frames.
    Game().IsStarted = true;
    Frames(40);
    EXPECT_TRUE(Shown("MenuAlerts/Item0"));
    EXPECT_FALSE(Shown("MenuAlerts/TextNone"));
}

TEST_F(MenuScriptAlertsTest, EightAlertsFillEveryRow) {
    Start();
    Game().IsStarted = false;
    const auto built = Built();
    // Nine alerts for eight rows, so one has no row to go to. The remainder reuses buildings when
    // the colony has fewer than nine.
    for (int i = 0; i < 9; ++i)
        Data().AddAlert(A::STORAGES_FULL, R::Water, built[static_cast<size_t>(i) % built.size()]);
    // Called directly, since the menu is never opened here and UpdateCurrentMenu would have no
    // reason to reach it.
    Alerts().SetAndTick();
    // Filled while the menu is closed: the rows are ready for when it opens.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Node("MenuAlerts/Item" + std::to_string(i)).activeSelf()) << i;
    // The last row must be filled with its text too, not merely switched on.
    EXPECT_EQ(TextOf("MenuAlerts/Item7/TextDesc"), Labels::Get("STORAGES_ARE_FULL", Labels::Get("Water")));
}

}  // namespace
