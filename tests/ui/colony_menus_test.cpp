// Every menu of the colony scene as the game builds it: each is opened the way the player opens
// it (a HUD button, a slot, a ship, a row or button of another menu) and shows what its own
// controller puts there, not a bare frame.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "persist/format.h"
#include "persist/helper.h"
#include "persist/labels.h"
#include "sim/kpi.h"
#include "sim/save_data.h"
#include "ui/colony_fixture.h"
#include "ui/hud_manager.h"
#include "ui/menu_script_resources.h"

using Enums::Menu;

namespace {

struct MenuCase {
    Menu menu;
    const char* open;     // script lines that open it through the real input path
    const char* panel;    // the panel node
    const char* content;  // a node the menu's controller fills, under the panel
    std::function<std::string(Colony&)> expected;
};

std::string Upper(const char* id) { return Format::ToUpper(Labels::Get(id)); }

class ColonyMenus : public ColonySceneTest {};

TEST_F(ColonyMenus, EachOfTheElevenMenusShowsItsControllersContent) {
    Start();
    // The opening message dismissed; by now the new colony's storages have raised alerts.
    ASSERT_EQ(Script("wait 6\ncontinue\n"), 0) << err.str();
    ASSERT_NE(Data().Alerts[0].Type, Enums::AlertType::NONE);

    const MenuCase cases[] = {
        {Menu::Experience, "open Experience\n", "MenuExperience", "txtXP",
         [](Colony& c) {
             const XP& xp = c.data.Xp;
             return Format::Number(xp.Value, "0") + "/" + Format::Number(xp.UpperLimit(), "0");
         }},
        {Menu::Objectives, "open Objectives\n", "MenuObjectives", "txtDesc",
         [](Colony&) { return Labels::Get("MENU_OBJECTIVE_DESC"); }},
        {Menu::Alerts, "open Alerts\n", "MenuAlerts", "Item0/TextTitle",
         [](Colony& c) { return c.data.Alerts[0].BuildingTitle(); }},
        {Menu::LifeSupport, "open LifeSupport\n", "MenuLifeSupport", "txtHappinessValue",
         [](Colony& c) { return Helper::FloatToString(c.kpi.Happiness, "0") + "%"; }},
        {Menu::Resources, "open Resources\n", "MenuResources", "txtName", [](Colony&) { return Labels::Get("Name"); }},
        {Menu::ResourceDetail, "open Resources\ntap MenuResources/Row0/Button\n", "MenuResourceDetail", "txtName",
         [](Colony&) { return Format::ToUpper(Labels::Get(Enums::Name(MenuScriptResources::kRowResources[0]))); }},
        {Menu::Construction, "open Construction\n", "MenuConstruction", "txtTitle", [](Colony&) { return Upper("Buildings"); }},
        {Menu::Detail, "tapslot 230\n", "MenuDetail", "txtTitle",
         [](Colony& c) { return c.data.Buildings[230].Title(); }},
        // The landing pads lie off the opening view: the map is dragged until the trade ship shows.
        {Menu::SpaceshipCargo2, "drag 100 800 1000 1300\ndrag 200 800 1040 800\ntap btnSpaceship2\n", "MenuSpaceshipCargo", "txtTitle",
         [](Colony&) { return Upper("SpaceshipCargo"); }},
        {Menu::SpaceshipUpgrade, "tap btnSpaceship2\ntap MenuSpaceshipCargo/BtnUpgrade\n", "MenuSpaceshipUpgrade",
         "txtTitle0", [](Colony&) { return Labels::Get("SPACESHIP_UPGRADE_NAME0"); }},
        {Menu::Settings, "open Settings\n", "MenuSettings", "txtSaveAndExit", [](Colony&) { return Upper("SaveAndExit"); }},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.panel);
        err.str("");
        std::istringstream lines(c.open);
        for (std::string line; std::getline(lines, line);) {
            // The walkthrough speaks now and then; its message is dismissed as the player would.
            if (colony->hud().isMessageBoxActive) {
                ASSERT_EQ(Script("continue\n"), 0) << err.str();
            }
            ASSERT_EQ(Script(line + "\n"), 0) << err.str();
        }
        EXPECT_EQ(colony->menus().CurrentMenu(), c.menu);
        engine::Node* panel = colony->canvas().FindChild(c.panel);
        ASSERT_NE(panel, nullptr);
        engine::Node* content = panel->FindPath(c.content);
        ASSERT_NE(content, nullptr) << c.content << ": the panel is not its controller's";
        colony->UpdateView();
        EXPECT_TRUE(content->view.shown) << c.content;
        ASSERT_TRUE(content->text);
        EXPECT_EQ(content->text->text, c.expected(TheColony())) << c.content;
        colony->menus().CloseMenu();
        Frames(1);
        ASSERT_EQ(colony->menus().CurrentMenu(), Menu::None);
    }
}

// One frame style for all: each panel, opened by the player's taps, titles itself in capitals and
// so do its close buttons' captions (a corner cross has none).
TEST_F(ColonyMenus, EveryPanelsTitleAndCloseCaptionsAreInCapitals) {
    Start();
    ASSERT_EQ(Script("wait 6\ncontinue\n"), 0) << err.str();
    const std::pair<const char*, const char*> panels[] = {
        {"open Experience\n", "MenuExperience"},
        {"open Objectives\n", "MenuObjectives"},
        {"open Alerts\n", "MenuAlerts"},
        {"open LifeSupport\n", "MenuLifeSupport"},
        {"open Resources\n", "MenuResources"},
        {"open Resources\ntap MenuResources/Row0/Button\n", "MenuResourceDetail"},
        {"open Construction\n", "MenuConstruction"},
        {"tapslot 230\n", "MenuDetail"},
        {"drag 100 800 1000 1300\ndrag 200 800 1040 800\ntap btnSpaceship2\n", "MenuSpaceshipCargo"},
        {"tap btnSpaceship2\ntap MenuSpaceshipCargo/BtnUpgrade\n", "MenuSpaceshipUpgrade"},
        {"open Settings\n", "MenuSettings"},
    };
    for (const auto& [open, name] : panels) {
        SCOPED_TRACE(name);
        std::istringstream lines(open);
        for (std::string line; std::getline(lines, line);) {
            if (colony->hud().isMessageBoxActive) {
                ASSERT_EQ(Script("continue\n"), 0) << err.str();
            }
            ASSERT_EQ(Script(line + "\n"), 0) << err.str();
        }
        engine::Node* panel = colony->canvas().FindChild(name);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeSelf());
        const engine::Node* title = panel->Find("txtTitle");
        ASSERT_TRUE(title && title->text);
        EXPECT_FALSE(title->text->text.empty());
        EXPECT_EQ(title->text->text, Format::ToUpper(title->text->text));
        for (const char* close : {"BtnClose", "btnClose", "BtnClose2"}) {
            const engine::Node* button = panel->Find(close);
            const engine::Node* caption = button ? button->Find("Text") : nullptr;
            if (!caption || !caption->text) continue;
            EXPECT_EQ(caption->text->text, Format::ToUpper(caption->text->text)) << close;
        }
        colony->menus().CloseMenu();
        Frames(1);
    }
}

}  // namespace
