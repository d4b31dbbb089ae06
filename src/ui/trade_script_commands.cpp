/*
 * Registers script commands that work the ship menus through taps instead of changing the game
 * data. Each command first calls NotRunning, since the helpers use ColonyScene::Active() without a
 * null check, and then checks its arguments, if it has any. OpenCargo brings up the ship's menu
 * and Press taps a node in it. The menu that was showing at the start is passed along as "before",
 * so that a refusal at a later step can hand it to Restore.
 */
#include "ui/trade_script_commands.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/script.h"
#include "persist/format.h"
#include "rules/enums.h"
#include "sim/save_data.h"
#include "ui/colony_scene.h"
#include "ui/menu_manager.h"
#include "ui/menu_script_spaceship_cargo.h"

using engine::ScriptCommand;
using engine::ScriptRunner;
using Menu = Enums::Menu;
using Arg = ScriptCommand::Arg;

namespace {

// Sizes both lookup arrays below. CargoMenu and Ship index them unchecked, so a ship number must
// have passed Number with a maximum of kShips - 1 or be a literal from 0 to 2.
constexpr int kShips = 3;
constexpr int kUpgrades = 4;
const std::string kCargo = "MenuSpaceshipCargo/";

Menu CargoMenu(int ship) {
    static constexpr Menu menus[kShips] = {Menu::SpaceshipCargo0, Menu::SpaceshipCargo1,
                                           Menu::SpaceshipCargo2};
    return menus[ship];
}

Spaceship& Ship(int ship) {
    SaveData& data = ColonyScene::Active()->colony().data;
    Spaceship* ships[kShips] = {&data.Spaceship0, &data.Spaceship1, &data.Spaceship2};
    return *ships[ship];
}

// The commands need the colony scene running.
bool NotRunning(ScriptRunner& r, const std::string& command) {
    const ColonyScene* colony = ColonyScene::Active();
    if (colony && colony->StartedUp()) return false;
    r.Fail(command + ": the colony scene is not running");
    return true;
}

// A whole number from min to max, or a refusal naming the command and the argument.
bool Number(ScriptRunner& r, const std::string& command, const std::string& what, const std::string& text,
            int max, int& out) {
    const auto n = Format::Parse<int>(text);
    // The lower bound is fixed at 0. "upgrade 4" has a max of 3 and is refused with "upgrade: N
    // must be a whole number from 0 to 3, got '4'"; out then keeps its value.
    if (!n || *n < 0 || *n > max)
        return r.Fail(
            fmt::format("{}: {} must be a whole number from 0 to {}, got '{}'", command, what, max, text));
    out = *n;
    return true;
}

// Puts the menus back as they were before a refused command opened one.
void Restore(Menu before) {
    // A refusal that came before the menu changed needs no reopening.
    if (ColonyScene::Active()->menus().CurrentMenu() == before) return;
    // None is not a menu that can be opened, so going back to it means closing the current one.
    if (before == Menu::None) {
        ColonyScene::Active()->menus().CloseMenu();
    } else {
        ColonyScene::Active()->menus().OpenMenu(before);
    }
}

// Opens the cargo menu of a ship unless it is open. False (with the message) when it cannot open.
bool OpenCargo(ScriptRunner& r, const std::string& command, int ship) {
    const Menu want = CargoMenu(ship);
    if (ColonyScene::Active()->menus().CurrentMenu() == want) return true;
    const Menu before = ColonyScene::Active()->menus().CurrentMenu();
    // Whether the menu opened is read back from CurrentMenu after one frame, not taken from this
    // call.
    ColonyScene::Active()->menus().OpenMenu(want);
    r.Frames(1);
    if (ColonyScene::Active()->menus().CurrentMenu() == want) return true;
    Restore(before);
    const Spaceship& s = Ship(ship);
    if (!s.CanOpenMenu())
        return r.Fail(fmt::format("{}: the cargo menu of ship {} cannot open while the ship is {}", command,
                                  ship, Enums::Name(s.State)));
    return r.Fail(fmt::format("{}: the cargo menu of ship {} did not open", command, ship));
}

// Taps a node of an open menu; on refusal the menus go back to `before`.
bool Press(ScriptRunner& r, const std::string& command, const std::string& path, Menu before) {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    // A path that finds no node skips the checks below and goes straight to TapNode, whose false
    // result leads to Restore like the other refusals.
    engine::Node* node = scene ? scene->Find(path) : nullptr;
    if (scene && node) {
        // view.shown is read right after this, so the view has to be brought up to date with a
        // menu opened just before.
        scene->UpdateView();
        if (!node->view.shown) {
            Restore(before);
            return r.Fail(fmt::format("{}: {} is hidden now, so it cannot be pressed", command, path));
        }
        // An entry of a list that scrolls is dragged into sight first, as a player would.
        if (ColonyScene* colony = ColonyScene::Active(); colony && colony->menus().ScrollIntoSight(*node))
            scene->UpdateView();
    }
    if (r.TapNode(path)) return true;
    Restore(before);
    return false;
}

// Opens the ship's cargo menu if needed and taps one of its nodes.
bool PressCargo(ScriptRunner& r, const std::string& command, int ship, const std::string& node) {
    const Menu before = ColonyScene::Active()->menus().CurrentMenu();
    if (!OpenCargo(r, command, ship)) return false;
    return Press(r, command, kCargo + node, before);
}

// The slot tap in a mode: the mode button first when the menu shows the other mode.
bool TapSlot(ScriptRunner& r, const std::string& command, const std::vector<std::string>& a, int mode) {
    int ship = 0, slot = 0;
    if (!Number(r, command, "SHIP", a[0], kShips - 1, ship)) return false;
    if (!Number(r, command, "SLOT", a[1], Spaceship::SlotCount - 1, slot)) return false;
    // Read before OpenCargo can change it, so that a failed mode or slot tap returns to the menu
    // from before the command, not to the cargo menu.
    const Menu before = ColonyScene::Active()->menus().CurrentMenu();
    if (!OpenCargo(r, command, ship)) return false;
    const MenuScriptSpaceshipCargo* menu = ColonyScene::Active()->cargoMenu();
    const bool sell = mode != MenuScriptSpaceshipCargo::kModeBuy;
    // Both sides are reduced to "buy" or "not buy", and the mode button is pressed only when they
    // differ. For "sell 1 4" with the menu in buy mode, btnSell is tapped first and then
    // Slot4/ButtonPlus; in sell mode only the slot is tapped. Without a menu object the mode step
    // is skipped.
    if (menu && (menu->mode != MenuScriptSpaceshipCargo::kModeBuy) != sell &&
        !Press(r, command, kCargo + (sell ? "btnSell" : "btnBuy"), before))
        return false;
    // The same node is tapped for buying and for selling, which is why the mode has to be right
    // first.
    return Press(r, command, fmt::format("{}Slot{}/ButtonPlus", kCargo, slot), before);
}

}  // namespace

void RegisterTradeScriptCommands() {
    engine::ScriptCommands::Register(
        {"buy", {Arg::Word, Arg::Word}, "buy SHIP SLOT", [](ScriptRunner& r, const auto& a) {
             if (NotRunning(r, "buy")) return false;
             return TapSlot(r, "buy", a, MenuScriptSpaceshipCargo::kModeBuy);
         }});
    engine::ScriptCommands::Register(
        {"sell", {Arg::Word, Arg::Word}, "sell SHIP SLOT", [](ScriptRunner& r, const auto& a) {
             if (NotRunning(r, "sell")) return false;
             return TapSlot(r, "sell", a, MenuScriptSpaceshipCargo::kModeSell);
         }});
    engine::ScriptCommands::Register(
        {"mode", {Arg::Word, Arg::Word}, "mode SHIP buy|sell", [](ScriptRunner& r, const auto& a) {
             if (NotRunning(r, "mode")) return false;
             int ship = 0;
             if (!Number(r, "mode", "SHIP", a[0], kShips - 1, ship)) return false;
             // Checked before PressCargo, so a wrong word opens no menu.
             if (a[1] != "buy" && a[1] != "sell")
                 return r.Fail("mode: the mode must be buy or sell, got '" + a[1] + "'");
             return PressCargo(r, "mode", ship, a[1] == "buy" ? "btnBuy" : "btnSell");
         }});
    engine::ScriptCommands::Register({"refuel", {}, "refuel", [](ScriptRunner& r, const auto&) {
                                          if (NotRunning(r, "refuel")) return false;
                                          // There is no ship argument: index 2 is the trade ship,
                                          // the one "upgrade" goes through as well.
                                          return PressCargo(r, "refuel", 2, "btnRefuel");
                                      }});
    engine::ScriptCommands::Register(
        {"launch", {Arg::Word}, "launch SHIP", [](ScriptRunner& r, const auto& a) {
             if (NotRunning(r, "launch")) return false;
             int ship = 0;
             if (!Number(r, "launch", "SHIP", a[0], kShips - 1, ship)) return false;
             return PressCargo(r, "launch", ship, "btnLaunch");
         }});
    engine::ScriptCommands::Register(
        {"upgrade", {Arg::Word}, "upgrade N", [](ScriptRunner& r, const auto& a) {
             if (NotRunning(r, "upgrade")) return false;
             int n = 0;
             if (!Number(r, "upgrade", "N", a[0], kUpgrades - 1, n)) return false;
             const Menu before = ColonyScene::Active()->menus().CurrentMenu();
             // With the upgrade menu already showing, the cargo steps are skipped and the upgrade
             // button is tapped directly.
             if (before != Menu::SpaceshipUpgrade) {
                 // The way a player goes: the trade ship's cargo menu, then its upgrade button.
                 if (!OpenCargo(r, "upgrade", 2)) return false;
                 if (!Press(r, "upgrade", kCargo + "BtnUpgrade", before)) return false;
                 // The tap can succeed without the menu changing, so this is checked before a node
                 // of the upgrade menu is pressed.
                 if (ColonyScene::Active()->menus().CurrentMenu() != Menu::SpaceshipUpgrade) {
                     Restore(before);
                     return r.Fail("upgrade: the upgrade menu did not open");
                 }
             }
             return Press(r, "upgrade", fmt::format("MenuSpaceshipUpgrade/btnUpgrade{}", n), before);
         }});
}
