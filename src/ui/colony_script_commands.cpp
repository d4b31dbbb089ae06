#include "ui/colony_script_commands.h"

#include "ui/hud_script_commands.h"
#include "ui/trade_script_commands.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/script.h"
#include "rules/building_data.h"
#include "rules/core.h"
#include "game/game_commands.h"
#include "sim/ports.h"
#include "ui/colony_scene.h"
#include "ui/game_view.h"

namespace {

ColonyScene* Colony(engine::ScriptRunner& runner, const std::string& command) {
    auto* colony = dynamic_cast<ColonyScene*>(engine::SceneManager::ActiveScene());
    if (!colony || !colony->StartedUp() || !colony->view()) {
        runner.Fail(command + ": the colony scene is not running");
        return nullptr;
    }
    return colony;
}

// What a command sees of the screen: the slots' yes and no buttons, and the alert texts the HUD
// was asked to show while the command ran (passed on to the HUD as well).
class CommandView : public HudPort, public CommandScreen {
public:
    explicit CommandView(GameView& view) : view_(view), next_(Ports::Hud()) { Ports::SetHud(this); }
    ~CommandView() override { Ports::SetHud(&next_); }
    CommandView(const CommandView&) = delete;
    CommandView& operator=(const CommandView&) = delete;

    bool YesNoShown(int slot) const override {
        return slot >= 0 && slot < static_cast<int>(view_.BuildingButtons.size()) &&
               view_.BuildingButtons[slot]->YesNoShown();
    }
    std::vector<std::string> TakeAlerts() override { return std::exchange(alerts_, {}); }

    void ShowAlert(const std::string& text) override {
        alerts_.push_back(text);
        next_.ShowAlert(text);
    }
    void ShowResourceHelp(Enums::Resource type) override { next_.ShowResourceHelp(type); }
    void HideResourceHelp() override { next_.HideResourceHelp(); }
    void ShowMessageBox(const std::string& text) override { next_.ShowMessageBox(text); }
    void CloseMessageBox() override { next_.CloseMessageBox(); }
    bool IsMessageBoxActive() const override { return next_.IsMessageBoxActive(); }
    void ShowTip(const std::string& id) override { next_.ShowTip(id); }
    void ShowRevealAnim(const std::string& text) override { next_.ShowRevealAnim(text); }
    void UpdateHUD() override { next_.UpdateHUD(); }
    void SetMenuButtonsActive(bool active) override { next_.SetMenuButtonsActive(active); }
    void SetConstructionButtonSprite(const std::string& name) override { next_.SetConstructionButtonSprite(name); }

private:
    GameView& view_;
    HudPort& next_;
    std::vector<std::string> alerts_;
};

void RegisterGameCommand(const GameCommand& command) {
    const std::string name(command.name);
    std::string usage = name;
    if (!command.arguments.empty()) usage += " " + std::string(command.arguments);
    engine::ScriptCommand c;
    c.name = name;
    c.args.assign(command.ArgumentCount(), engine::ScriptCommand::Arg::Word);
    c.usage = usage;
    c.run = [&command, name](engine::ScriptRunner& runner, const std::vector<std::string>& args) {
        ColonyScene* colony = Colony(runner, name);
        if (!colony) return false;
        std::vector<std::string> words{name};
        words.insert(words.end(), args.begin(), args.end());
        CommandView screen(*colony->view());
        CommandContext context{colony->game(), screen, runner.out()};
        if (auto error = command.handler(context, words)) return runner.Fail(name + ": " + *error);
        return true;
    };
    engine::ScriptCommands::Register(std::move(c));
}

bool TapSlot(engine::ScriptRunner& runner, const std::vector<std::string>& args) {
    ColonyScene* colony = Colony(runner, "tapslot");
    if (!colony) return false;
    const int slot = std::stoi(args[0]);
    GameView& view = *colony->view();
    if (slot >= static_cast<int>(view.BuildingButtons.size()))
        return runner.Fail(fmt::format("tapslot {}: there is no slot {} (0 to {})", slot, slot, Core::GridTotal - 1));
    engine::Node& button = view.BuildingButtons[slot]->node();
    colony->UpdateView();
    const engine::Vec2 centre = colony->ScreenCenter(button);
    const engine::Vec2 at = runner.ToScript(centre);
    const engine::Rect viewport = engine::ViewportPixels(colony->camera().viewport, engine::Screen::width(),
                                                         engine::Screen::height());
    if (!button.view.shown || !viewport.Contains({at.x, at.y})) {
        return runner.Fail(fmt::format("tapslot {}: the slot is off screen at ({:.0f}, {:.0f}); pan or zoom first",
                                       slot, at.x, at.y));
    }
    engine::Node* target = colony->PointerTarget(centre);
    if (target != &button) {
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
    if (!Enums::Parse<Enums::Building>(id)) return runner.Fail("choose: no building type " + id);
    CommandView screen(*colony->view());
    GameManager& game = colony->game();
    if (!BuildingDatas::CanConstruct(id)) {
        runner.out() << "choose " << id << ": refused: " << id << " is unlocked at level "
                     << BuildingDatas::Get(id)->LevelUnlocked << "\n";
        return true;
    }
    game.ConstructionMenuItemClicked(id);
    if (game.currentGridMode != Enums::GridMode::CONSTRUCTION) {
        std::string line = "choose " + id + ": refused: the costs are not met";
        for (const auto& alert : screen.TakeAlerts()) line += " (" + alert + ")";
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
