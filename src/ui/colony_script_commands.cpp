/*
 * Puts the game's commands, a slot tap and a building choice into the engine's script language.
 * RegisterGameScriptCommands is the outer entry and adds the HUD's and the trade commands to the
 * ones registered here. When a line runs, its handler first asks Colony for the started scene and
 * gives up if there is none. Game commands then go to their own handler with a CommandContext,
 * while TapSlot and Choose work through GameView. A handler answers false through runner.Fail when
 * its line could not be carried out.
 */
#include "ui/colony_script_commands.h"

#include "ui/hud_script_commands.h"
#include "ui/trade_script_commands.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/script.h"
#include "game/game_commands.h"
#include "rules/core.h"
#include "sim/actions.h"
#include "ui/colony_scene.h"
#include "ui/game_view.h"
#include "ui/menu_manager.h"

namespace {

// Reports the failure itself, so a caller that gets null just returns false. A scene that exists
// but has not finished StartUp counts as not running.
ColonyScene* Colony(engine::ScriptRunner& runner, const std::string& command) {
    ColonyScene* colony = ColonyScene::Active();
    if (!colony || !colony->StartedUp()) {
        runner.Fail(command + ": the colony scene is not running");
        return nullptr;
    }
    return colony;
}

// The map's commands that a player starts by choosing a place close the open menu first, as
// placing and moving do on the screen.
bool ClosesMenu(const std::string& name) { return name == "construct" || name == "move"; }

// The run handler keeps a reference to `command`, so the table behind GameCommands() must outlive
// the registration; the name is copied.
void RegisterGameCommand(const GameCommand& command) {
    const std::string name(command.name);
    std::string usage = name;
    if (!command.arguments.empty()) usage += " " + std::string(command.arguments);
    engine::ScriptCommand c;
    c.name = name;
    // Arguments are taken as plain words here, whatever they mean; reading numbers or ids out of
    // them is left to the command's handler.
    c.args.assign(command.ArgumentCount(), engine::ScriptCommand::Arg::Word);
    c.usage = usage;
    c.run = [&command, name](engine::ScriptRunner& runner, const std::vector<std::string>& args) {
        ColonyScene* colony = Colony(runner, name);
        if (!colony) return false;
        // The handler expects the command's own name in front: arguments a and b arrive as {name,
        // a, b}, so the first argument is at index 1.
        std::vector<std::string> words{name};
        words.insert(words.end(), args.begin(), args.end());
        if (ClosesMenu(name)) colony->menus().CloseMenu();
        CommandContext context{colony->game(), runner.out()};
        if (auto error = command.handler(context, words)) return runner.Fail(name + ": " + *error);
        return true;
    };
    engine::ScriptCommands::Register(std::move(c));
}

// Taps only after checking that the slot exists, that its centre is inside the camera's viewport
// and that its button is what the pointer would hit there. Without these checks the tap could land
// on a menu and the script would carry on as if it had worked.
bool TapSlot(engine::ScriptRunner& runner, const std::vector<std::string>& args) {
    ColonyScene* colony = Colony(runner, "tapslot");
    if (!colony) return false;
    const int slot = std::stoi(args[0]);
    GameView& view = colony->view();
    // Checked against the buttons made, not the grid's size: a map built without slot views has
    // none, and any slot then fails here instead of indexing an empty list.
    if (slot >= static_cast<int>(view.BuildingButtons.size()))
        return runner.Fail(fmt::format("tapslot {}: there is no slot {} (0 to {})", slot, slot, Core::GridTotal - 1));
    engine::Node& button = view.BuildingButtons[slot]->node();
    // Brings the nodes' screen places up to date before they are read, as the camera may have
    // moved since the last frame.
    colony->UpdateView();
    const engine::Vec2 centre = colony->ScreenCenter(button);
    // Two forms of one point: `centre` goes to the hit tests and the tap, `at` is in the script's
    // coordinates, for the viewport check and the messages.
    const engine::Vec2 at = runner.ToScript(centre);
    const engine::Rect viewport = engine::ViewportPixels(colony->camera().viewport, engine::Screen::width(),
                                                         engine::Screen::height());
    if (!button.view.shown || !viewport.Contains({at.x, at.y})) {
        return runner.Fail(fmt::format("tapslot {}: the slot is off screen at ({:.0f}, {:.0f}); pan or zoom first",
                                       slot, at.x, at.y));
    }
    engine::Node* target = colony->PointerTarget(centre);
    if (target != &button) {
        // Something may cover the slot without being a pointer target itself; the first raycast
        // hit then gives the message a name.
        const auto hits = colony->RaycastAll(centre);
        const std::string cover = target ? target->Path() : hits.empty() ? std::string("nothing") : hits.front()->Path();
        return runner.Fail(fmt::format("tapslot {}: covered by '{}' at ({:.0f}, {:.0f})", slot, cover, at.x, at.y));
    }
    runner.Tap(centre);
    return true;
}

// The construction menu's tap on a type: grid editing starts when the level and the costs allow.
bool Choose(engine::ScriptRunner& runner, const std::vector<std::string>& args) {
    ColonyScene* colony = Colony(runner, "choose");
    if (!colony) return false;
    const std::string& id = args[0];
    // An unknown id fails the line, whereas a known type refused for its level or costs is a valid
    // answer: it is printed and the line succeeds.
    if (!Enums::Parse<Enums::Building>(id)) return runner.Fail("choose: no building type " + id);
    // The tap itself shows a refusal's warning; the script says what it answered.
    const ActionResult placeable = Actions::CanPlace(colony->colony(), id);
    if (placeable) colony->view().ConstructionMenuItemClicked(id);
    else colony->ShowResult(placeable);
    if (!placeable) {
        std::string line = "choose " + id + ": refused: " + placeable.reason;
        if (!placeable.alert.empty()) line += " (" + placeable.alert + ")";
        runner.out() << line << "\n";
        return true;
    }
    runner.out() << "choose " << id << ": placing\n";
    return true;
}

}  // namespace

void RegisterColonyScriptCommands() {
    for (const GameCommand& command : GameCommands()) RegisterGameCommand(command);
    engine::ScriptCommands::Register({"tapslot", {engine::ScriptCommand::Arg::Count}, "tapslot N", TapSlot});
    engine::ScriptCommands::Register({"choose", {engine::ScriptCommand::Arg::Word}, "choose ID", Choose});
}

void RegisterGameScriptCommands() {
    RegisterColonyScriptCommands();
    RegisterHudScriptCommands();
    RegisterTradeScriptCommands();
}
