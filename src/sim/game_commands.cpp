/*
 * Runs typed commands against the colony by taking the steps a player's taps would take, mostly
 * through GameManager. The game calls used for building and moving return nothing, so the handlers
 * read the outcome from what those calls leave behind: the grid mode, the current building ID or
 * the buttons on a slot. A slot that is not a number goes back to the caller as the result, while
 * refusals and successes are written to the context's output and return an empty result. A table
 * ties each name to its argument words and handler, and the report command writes the colony's
 * figures as JSON.
 */
#include "sim/game_commands.h"

#include <nlohmann/json.hpp>

#include <string>

#include "persist/format.h"
#include "persist/save_json.h"
#include "progress/kpi.h"
#include "progress/objective_check.h"
#include "progress/objectives.h"
#include "rules/building_data.h"
#include "rules/resources.h"
#include "sim/game_manager.h"
#include "sim/ports.h"
#include "sim/save_data.h"
#include "sim/time_manager.h"

using R = Enums::Resource;
using S = Enums::BuildingState;
using Args = std::vector<std::string>;
using Result = std::optional<std::string>;

namespace {

// ---- Arguments and answers

Result NotASlot(const std::string& text) { return "'" + text + "' is not a slot number"; }

// Joins the words with single spaces, the command's name included: "demolish" and "12" give
// "demolish 12". Every answer opens with this, so it can be matched to its command.
std::string Line(const Args& args) {
    std::string line;
    for (const auto& a : args) line += (line.empty() ? "" : " ") + a;
    return line;
}

void Done(CommandContext& c, const Args& args, const std::string& what) { c.out << Line(args) << ": " << what << "\n"; }

// A refusal says why, with whatever the game itself showed the player.
void Refused(CommandContext& c, const Args& args, const std::string& why) {
    // The handlers call TakeAlerts before they act, so what is gathered here comes from this
    // command and not from an earlier one.
    std::string line = Line(args) + ": refused: " + why;
    for (const auto& alert : c.screen.TakeAlerts()) line += " (" + alert + ")";
    c.out << line << "\n";
}

// The building of a slot on which the detail menu's action buttons are shown, or why there is none.
Building* ActionTarget(CommandContext& c, const Args& args, int slot) {
    // Writes the refusal itself, so a caller that gets nullptr just returns. The pointer leads
    // into the live record: after a demolition or a move it shows the blank slot.
    auto& buildings = SaveData::Instance().Buildings;
    if (slot < 0 || slot >= static_cast<int>(buildings.size())) {
        Refused(c, args, "no slot " + std::to_string(slot));
        return nullptr;
    }
    Building& b = buildings[slot];
    if (b.ID.empty()) {
        Refused(c, args, "slot " + std::to_string(slot) + " is empty");
        return nullptr;
    }
    if (b.State == S::CONSTRUCTING) {
        Refused(c, args, "slot " + std::to_string(slot) + " is under construction");
        return nullptr;
    }
    return &b;
}

// Must be asked before the catalogue row of a typed ID is used, since CostsMet and the level
// message below read the row without a check.
bool KnownType(const std::string& id) {
    for (const auto& row : BuildingDatas::list())
        if (row->ID == id) return true;
    return false;
}

// ---- The commands

Result Construct(CommandContext& c, const Args& args) {
    const std::string& id = args[1];
    const auto slot = Format::Parse<int>(args[2]);
    if (!slot) return NotASlot(args[2]);
    c.screen.TakeAlerts();
    // Checked here because SlotClicked ignores a bad index without a word.
    if (*slot < 0 || *slot >= Core::GridTotal) {
        Refused(c, args, "no slot " + args[2]);
        return {};
    }
    if (!KnownType(id)) {
        Refused(c, args, "no building type " + id);
        return {};
    }
    // The construction menu ignores a tap on a type the colony level has not unlocked.
    if (!BuildingDatas::CanConstruct(id)) {
        Refused(c, args, id + " is unlocked at level " + std::to_string(BuildingDatas::Get(id)->LevelUnlocked));
        return {};
    }
    GameManager& game = c.game;
    // Returns nothing; if the costs are lacking, it leaves before setting the mode. The test below
    // therefore relies on no construction editing being open beforehand, which is why the later
    // refusals close it.
    game.ConstructionMenuItemClicked(id);
    if (game.currentGridMode != Enums::GridMode::CONSTRUCTION) {
        Refused(c, args, "the costs are not met");
        return {};
    }
    // Shows the yes and no buttons only if the slot is empty and suits the type, so their presence
    // is the answer.
    game.SlotClicked(*slot);
    if (!c.screen.YesNoShown(*slot)) {
        game.DeactiveGridEdit();  // what the construction button does now
        Refused(c, args, "slot " + args[2] + " cannot take " + id);
        return {};
    }
    // The yes button.
    Ports::Map().HideYesNoButtons(*slot);
    game.StartBuildingConstruction();
    // The ID is cleared only when the building was placed. If it is still set, the second cost
    // check refused and the editing must be closed here, or the next slot tap would still be taken
    // as choosing a place.
    if (!game.currentBuildingID.empty()) {
        game.DeactiveGridEdit();
        Refused(c, args, "the costs are not met");
        return {};
    }
    Done(c, args, "under construction");
    return {};
}

Result Demolish(CommandContext& c, const Args& args) {
    const auto slot = Format::Parse<int>(args[1]);
    if (!slot) return NotASlot(args[1]);
    c.screen.TakeAlerts();
    // DemolishBuildingUI checks only the range, so this is what keeps empty slots and construction
    // sites out.
    if (!ActionTarget(c, args, *slot)) return {};
    c.game.DemolishBuildingUI(*slot);
    Done(c, args, "demolished");
    return {};
}

Result Repair(CommandContext& c, const Args& args) {
    const auto slot = Format::Parse<int>(args[1]);
    if (!slot) return NotASlot(args[1]);
    c.screen.TakeAlerts();
    Building* b = ActionTarget(c, args, *slot);
    if (!b) return {};
    // The repair button is offered only below 60.
    if (b->Maintenance >= static_cast<float>(Core::LOW_MAINTENANCE_ALERT_LIMIT + 10)) {
        // The limit itself is refused: 60 gets no repair, 59 does.
        Refused(c, args, "maintenance is " + Format::Number(b->Maintenance, "0") + ", no repair offered");
        return {};
    }
    // Read before the repair, while the building still has its old maintenance. The amount is
    // negative, so -12 is reported as 12 tools.
    const float cost = b->MaintenanceTools();
    // The slot is known to be valid and occupied by now, so false can only mean the tools.
    if (!c.game.MaintainBuildingUI(*slot)) {
        Refused(c, args, "the tools are lacking");
        return {};
    }
    Done(c, args, "repaired for " + Format::General(-cost) + " tools");
    return {};
}

Result Power(CommandContext& c, const Args& args) {
    const auto slot = Format::Parse<int>(args[1]);
    if (!slot) return NotASlot(args[1]);
    c.screen.TakeAlerts();
    Building* b = ActionTarget(c, args, *slot);
    if (!b) return {};
    // Storage buildings have no power button.
    if (b->StorageType() != R::None) {
        Refused(c, args, b->ID + " cannot be switched off");
        return {};
    }
    c.game.PowerOnOff(*slot);
    // PowerOnOff is a toggle without a result, so the answer is the state read afterwards.
    Done(c, args, Enums::Name(SaveData::Instance().Buildings[*slot].State));
    return {};
}

Result Move(CommandContext& c, const Args& args) {
    const auto from = Format::Parse<int>(args[1]);
    if (!from) return NotASlot(args[1]);
    const auto to = Format::Parse<int>(args[2]);
    if (!to) return NotASlot(args[2]);
    c.screen.TakeAlerts();
    Building* b = ActionTarget(c, args, *from);
    if (!b) return {};
    if (*to < 0 || *to >= Core::GridTotal) {
        Refused(c, args, "no slot " + args[2]);
        return {};
    }
    // A copy, because a successful move blanks the record that b points to.
    const std::string id = b->ID;
    GameManager& game = c.game;
    game.MoveBuildingUI(*from, id);
    game.SlotClicked(*to);
    // A completed move ends the editing, so a mode still at MOVE means the target was refused.
    // Moving a building onto its own slot ends here as well.
    if (game.currentGridMode == Enums::GridMode::MOVE) {
        game.DeactiveGridEdit();
        Refused(c, args, "slot " + args[2] + " cannot take " + id);
        return {};
    }
    Done(c, args, "moved");
    return {};
}

// The objectives menu's claim button, which is shown only while the whole set is complete.
Result Claim(CommandContext& c, const Args& args) {
    c.screen.TakeAlerts();
    const SaveData& data = SaveData::Instance();
    // Kept from before the claim, so that the answer names the set that was claimed even if the
    // claim moves on to another.
    const int set = data.objectiveSet;
    if (!data.IsObjectivesCompleted()) {
        if (!Objectives::HasSet(set)) {
            Refused(c, args, "there is no objective set " + std::to_string(set) + ", every set is claimed");
            return {};
        }
        int complete = 0;
        // Each comparison adds 1 or 0, so states 1, 0 and 1 count as 2 complete.
        for (int state : data.objectiveStates) complete += state == 1;
        Refused(c, args, std::to_string(complete) + " of " + std::to_string(SaveData::ObjectiveCount) +
                             " objectives of set " + std::to_string(set) + " are complete");
        return {};
    }
    // The answer gives the difference in credit, which is what the colony really received.
    const float before = data.credit;
    ObjectiveCheck::BtnActionClicked();
    Done(c, args, "set " + std::to_string(set) + " claimed for " + Format::General(data.credit - before) + " credits");
    return {};
}

Result Save(CommandContext& c, const Args& args) {
    // The hook may be unset, and calling it then would fail, so this is tested before the call.
    if (!LoopSeams::SaveGame) {
        Refused(c, args, "no save files in this build");
        return {};
    }
    if (!LoopSeams::SaveGame()) {
        Refused(c, args, "the colony could not be saved");
        return {};
    }
    Done(c, args, "saved");
    return {};
}

Result Report(CommandContext& c, const Args&) {
    // Written without the usual command prefix, so that the output is plain JSON.
    c.out << ReportJson() << "\n";
    return {};
}

// The argument words are more than help text: ArgumentCount counts them. The handlers read args[1]
// and args[2] unchecked, so the caller must compare the count first, and the words must agree with
// what the handler reads.
constexpr GameCommand commands[] = {
    {"construct", "ID SLOT", Construct},
    {"demolish", "SLOT", Demolish},
    {"repair", "SLOT", Repair},
    {"power", "SLOT", Power},
    {"move", "FROM TO", Move},
    {"claim", "", Claim},
    {"save", "", Save},
    {"report", "", Report},
};

// A float; SaveJson::Dump writes it in the shortest form that reads back to the same 32-bit value.
nlohmann::ordered_json Number(float value) { return static_cast<double>(value); }

}  // namespace

// Counts the starts of words, so repeated spaces do no harm. In "FROM TO" the F makes 1, the space
// ends the word and the T makes 2; an empty text gives 0.
size_t GameCommand::ArgumentCount() const {
    size_t count = 0;
    bool inWord = false;
    for (char ch : arguments) {
        if (ch != ' ' && !inWord) ++count;
        inWord = ch != ' ';
    }
    return count;
}

std::span<const GameCommand> GameCommands() { return commands; }

// The match is exact, case included, and an unknown name gives nullptr. The pointer stays valid,
// as the table is static.
const GameCommand* FindGameCommand(std::string_view name) {
    for (const auto& command : commands)
        if (command.name == name) return &command;
    return nullptr;
}

// The ordered JSON type keeps keys in the order they are added, so moving these lines changes the
// layout of the report.
std::string ReportJson() {
    const SaveData& data = SaveData::Instance();
    nlohmann::ordered_json report;
    report["time"] = Number(data.Time.TotalSeconds());
    const TimeManager* clock = TimeManager::Instance();
    // Without a scene clock the time is reported as 0.
    report["scene_time"] = Number(clock ? clock->totalSeconds() : 0.0f);
    report["credit"] = Number(data.credit);
    report["level"] = data.Xp.Level;
    report["xp"] = Number(data.Xp.Value);
    // Starting from an empty object gives {} instead of null if there are no resources. The
    // reference must not be used after the next key is added to report, since the ordered type
    // keeps its entries in a vector that may then move.
    auto& resources = report["resources"] = nlohmann::ordered_json::object();
    for (const Resource& r : Resources::List()) {
        resources[Enums::Name(r.Type)] = {
            {"Stored", Number(r.Stored)},
            {"Storage", Number(r.Storage())},
            {"Consumption", Number(r.Consumption)},
            {"Production", Number(r.Production)},
            {"ConsumptionCapacity", Number(r.ConsumptionCapacity)},
            {"ProductionCapacity", Number(r.ProductionCapacity)},
        };
    }
    report["workers"] = {{"busy", Number(Resources::WorkersBusy)}, {"jobs", Number(Resources::JobsTotal)}};
    report["kpi"] = {
        {"Happiness", Number(KPI::Happiness)}, {"Water", Number(KPI::Water)},
        {"Oxygen", Number(KPI::Oxygen)},       {"Food", Number(KPI::Food)},
        {"CarbonDioxide", Number(KPI::CarbonDioxide)}, {"Education", Number(KPI::Education)},
        {"Health", Number(KPI::Health)},
    };
    // The whole save record goes in as well, next to the totals above.
    report["state"] = SaveJson::ToJson(data);
    return SaveJson::Dump(report);
}
