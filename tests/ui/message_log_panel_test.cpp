// The message log in the alerts menu: opened by its button, newest first with times and signs,
// scrolled by a drag, and an alert's entry showing its building on the map.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera.h"
#include "persist/format.h"
#include "persist/labels.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_alerts.h"

using A = Enums::AlertType;
using R = Enums::Resource;

namespace {

const std::string kLog = "MenuAlerts/Log/LogList/Entries/";

class MessageLogPanel : public ColonySceneTest {
protected:
    void SetUp() override {
        ColonySceneTest::SetUp();
        Start();
        Game().IsStarted = false;  // no step adds entries of its own
        Data().Log.clear();
    }
    // An entry of that kind after `seconds` more of play.
    void Add(int kind, const std::string& text, int seconds) {
        for (int i = 0; i < seconds; ++i) TheColony().data.Time.Tick();
        LogEntry entry;
        entry.Kind = kind;
        entry.Text = text;
        TheColony().AddLogEntry(entry);
    }
    void OpenLog() {
        TapNode("btnMenuAlerts");
        TapNode("MenuAlerts/BtnLog");
    }
    std::string Row(int i) { return kLog + "LogRow" + std::to_string(i); }
    std::string Sign(int i) { return Node(Row(i) + "/ImageKind").image->sprite->path; }
    MenuScriptAlerts& Menu() { return *colony->alertsMenu(); }
    MenuManager& Menus() { return colony->menus(); }
};

TEST_F(MessageLogPanel, TheLogButtonListsEveryKindNewestFirstWithItsTimeAndSign) {
    Add(LogEntry::Message, "A message", 3);
    Add(LogEntry::Tip, "A tip", 60);
    Add(LogEntry::Warning, "A warning", 2);
    TheColony().data.Time.Tick();
    TheColony().SetBuildingAlert(233, A::LOW_MAINTENANCE, R::Maintenance);
    OpenLog();
    ASSERT_TRUE(Shown("MenuAlerts/Log"));
    EXPECT_FALSE(Shown("MenuAlerts/Item0"));
    EXPECT_EQ(TextOf("MenuAlerts/txtTitle"), Format::ToUpper(Labels::Get("LOG_TITLE")));

    struct Want {
        const char* time;
        std::string text;
        const char* sign;
    };
    const Want want[] = {
        {"00:01:06", Labels::Get("LOW_MAINTENANCE"), "Sprites/icons/icon_alert_Maintenance"},
        {"00:01:05", "A warning", "Sprites/icons/icon_log_Warning"},
        {"00:01:03", "A tip", "Sprites/icons/icon_log_Tip"},
        {"00:00:03", "A message", "Sprites/icons/icon_log_Message"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(Row(i)));
        EXPECT_EQ(TextOf(Row(i) + "/TextTime"), want[i].time);
        EXPECT_EQ(TextOf(Row(i) + "/TextBody"), want[i].text);
        EXPECT_EQ(Sign(i), want[i].sign);
    }
    EXPECT_FALSE(Shown(Row(4)));
    EXPECT_EQ(TextOf(Row(0) + "/TextTitle"), Data().Buildings[233].Alert.BuildingTitle());
    // Each row stands below the one before it.
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(colony->ScreenCenter(Node(Row(i))).y, colony->ScreenCenter(Node(Row(i - 1))).y) << i;

    // The same button leads back to the alerts, and the close button closes the menu.
    TapNode("MenuAlerts/BtnLog");
    EXPECT_FALSE(Shown("MenuAlerts/Log"));
    EXPECT_TRUE(Shown("MenuAlerts/Item0"));
    TapNode("MenuAlerts/BtnLog");
    TapNode("MenuAlerts/BtnClose");
    EXPECT_EQ(Menus().CurrentMenu(), Enums::Menu::None);
    // Opened again, the menu shows its alerts first.
    TapNode("btnMenuAlerts");
    EXPECT_FALSE(Shown("MenuAlerts/Log"));
}

TEST_F(MessageLogPanel, AnEmptyLogSaysSo) {
    OpenLog();
    EXPECT_TRUE(Shown("MenuAlerts/Log/TextLogNone"));
    EXPECT_FALSE(Shown(Row(0)));
    Add(LogEntry::Message, "Now one", 1);
    Menus().UpdateCurrentMenu();  // the step's refresh
    EXPECT_FALSE(Shown("MenuAlerts/Log/TextLogNone"));
    EXPECT_EQ(TextOf(Row(0) + "/TextBody"), "Now one");
}

TEST_F(MessageLogPanel, AFullLogShowsANewEntryAtTheNextStep) {
    for (int i = 0; i < 100; ++i) Add(LogEntry::Message, "Entry " + std::to_string(i), 0);
    OpenLog();
    EXPECT_EQ(TextOf(Row(0) + "/TextBody"), "Entry 99");
    Add(LogEntry::Warning, "Entry 100", 0);
    Menus().UpdateCurrentMenu();
    EXPECT_EQ(TextOf(Row(0) + "/TextBody"), "Entry 100");
    EXPECT_EQ(TextOf(Row(99) + "/TextBody"), "Entry 1");
}

TEST_F(MessageLogPanel, ALongLogScrollsUnderADragAndStopsAtItsEnd) {
    for (int i = 0; i < 40; ++i) Add(LogEntry::Message, "Entry " + std::to_string(i), 1);
    OpenLog();
    engine::Node& list = Node("MenuAlerts/Log/LogList");
    colony->UpdateView();
    const auto bottomOf = [&](engine::Node& n) { return colony->ScreenCenter(n).y - n.Size().y * colony->CanvasScale() / 2; };
    const float listBottom = bottomOf(list);
    engine::Node& oldest = Node(Row(39));
    EXPECT_LT(bottomOf(oldest), listBottom);  // out of sight below the list
    const engine::Vec2 centre = colony->ScreenCenter(list);
    const float stroke = list.Size().y * colony->CanvasScale() * 0.4f;
    for (int k = 0; k < 30; ++k) {
        engine::Input::QueueDown(1, {centre.x, centre.y - stroke / 2});
        Frames(1);
        for (int s = 1; s <= 10; ++s) {
            engine::Input::QueueMove(1, {centre.x, centre.y - stroke / 2 + stroke * static_cast<float>(s) / 10});
            Frames(1);
        }
        engine::Input::QueueUp(1, {centre.x, centre.y + stroke / 2});
        Frames(1);
    }
    EXPECT_GT(Menu().LogScroll(), 0.0f);
    colony->UpdateView();
    // Dragged past its end, the oldest entry stands at the bottom of the list, not above it.
    EXPECT_NEAR(bottomOf(oldest), listBottom, 2.0f);
    EXPECT_TRUE(Shown("MenuAlerts/Log"));  // a drag taps nothing
}

TEST_F(MessageLogPanel, TappingAnAlertsEntryCentresTheCameraOnItsBuildingAndSelectsIt) {
    while (colony->panZoom()->gameStart) Frames(1);  // the opening zoom ends
    TheColony().SetBuildingAlert(233, A::LOW_MAINTENANCE, R::Maintenance);
    Add(LogEntry::Message, "Not an alert", 1);
    engine::Camera& camera = colony->camera();
    camera.position.x -= 6;  // the player has looked elsewhere
    camera.position.y += 3;
    engine::Node& slot = Node("SlotButton233");
    const auto middle = [&] {
        const engine::Rect vp = engine::ViewportPixels(camera.viewport, engine::Screen::width(), engine::Screen::height());
        return engine::Vec2{vp.Center().x, static_cast<float>(engine::Screen::height()) - vp.Center().y};
    };
    const auto offCentre = [&] {
        colony->UpdateView();
        const engine::Vec2 at = colony->ScreenCenter(slot), mid = middle();
        return std::hypot(at.x - mid.x, at.y - mid.y);
    };
    ASSERT_GT(offCentre(), 100.0f);
    OpenLog();

    TapNode(Row(0));  // the message: nothing happens
    EXPECT_EQ(Menus().CurrentMenu(), Enums::Menu::Alerts);
    TapNode(Row(1));
    EXPECT_EQ(Menus().CurrentMenu(), Enums::Menu::None);
    for (int i = 0; i < 60 && colony->panZoom()->Gliding(); ++i) Frames(1);
    EXPECT_LT(offCentre(), 2.0f);
    EXPECT_TRUE(Node("Slot233/imgSelected").activeSelf());
}

}  // namespace
