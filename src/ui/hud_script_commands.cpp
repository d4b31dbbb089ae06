/*
 * Registers three script commands by handing each a name, its argument kinds, a usage line and a
 * handler. Two handlers end in a tap on a HUD node through the runner, while the speed handler
 * calls the colony's view directly. A handler returns what the tap or the failure gave back, or
 * true once the speed is set. One table pairs menus with button nodes and feeds both the lookup
 * and the error text, so the two stay in step.
 */
#include "ui/hud_script_commands.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/script.h"
#include "rules/enums.h"
#include "ui/colony_scene.h"
#include "ui/game_view.h"
#include "ui/hud_manager.h"

namespace {

struct HudButton {
    Enums::Menu menu;
    const char* button;
};
constexpr HudButton kButtons[] = {
    {Enums::Menu::Experience, "btnMenuExperience"},  {Enums::Menu::Objectives, "btnMenuObjectives"},
    {Enums::Menu::Alerts, "btnMenuAlerts"},          {Enums::Menu::LifeSupport, "btnMenuPerformance"},
    {Enums::Menu::Resources, "btnMenuResources"},    {Enums::Menu::Construction, "btnMenuConstruction"},
    {Enums::Menu::Settings, "btnMenuSettings"},
};

std::string ButtonMenus() {
    std::string names;
    for (const HudButton& b : kButtons) names += (names.empty() ? "" : ", ") + Enums::Name(b.menu);
    return names;
}

std::string AllMenus() {
    std::string names;
    // The conditional yields a plain char pointer, so the name becomes a std::string first for the
    // plus to join them.
    for (const auto& v : Enums::Values<Enums::Menu>()) names += (names.empty() ? "" : ", ") + std::string(v.name);
    return names;
}

}  // namespace

void RegisterHudScriptCommands() {
    using Arg = engine::ScriptCommand::Arg;
    engine::ScriptCommands::Register(
        {"continue", {}, "continue", [](engine::ScriptRunner& r, const std::vector<std::string>&) {
             ColonyScene* colony = ColonyScene::Active();
             // The colony is tested before its HUD is reached, and a closed box fails here before
             // any tap is tried.
             if (!colony || !colony->hud().isMessageBoxActive) return r.Fail("continue: no message box is open");
             return r.TapNode("MessageBox/BtnAction");
         }});
    engine::ScriptCommands::Register(
        {"open", {Arg::Word}, "open MENU", [](engine::ScriptRunner& r, const std::vector<std::string>& a) {
             const auto menu = Enums::Parse<Enums::Menu>(a[0]);
             // A word that names no menu fails here; a real menu without a table entry falls
             // through the loop to the other message.
             if (!menu) return r.Fail("open: no menu is named '" + a[0] + "' (menus: " + AllMenus() + ")");
             for (const HudButton& b : kButtons)
                 if (b.menu == *menu) return r.TapNode(b.button);
             return r.Fail("open " + a[0] + ": the HUD has no button for this menu (its buttons open " + ButtonMenus() +
                           ")");
         }});
    engine::ScriptCommands::Register(
        {"speed", {Arg::Count}, "speed N", [](engine::ScriptRunner& r, const std::vector<std::string>& a) {
             ColonyScene* colony = ColonyScene::Active();
             if (!colony) return r.Fail("speed: no colony is running");
             // The speeds are compared as text, so "4" matches but "04" or "3" does not; the
             // result is dereferenced only after the end check.
             const auto* speed = std::find_if(std::begin(GameView::kSpeeds), std::end(GameView::kSpeeds),
                                              [&](int s) { return std::to_string(s) == a[0]; });
             if (speed == std::end(GameView::kSpeeds)) return r.Fail("speed " + a[0] + ": the speeds are 0 (paused), 1, 2 and 4");
             // As the HUD's button does; the new speed runs from the next frame.
             colony->view().SetSpeed(*speed);
             return true;
         }});
}
