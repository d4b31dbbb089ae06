/*
 * Runs text commands against the colony and writes their answers to the context's output.
 * FindGameCommand picks an entry from a fixed table, and its handler parses the arguments, calls
 * the matching action and passes the result to Answer. A malformed number comes back as the
 * handler's return value, while an action that is refused is an ordinary answer and the handler
 * returns empty. Handlers index their arguments unchecked, so the caller has to compare the number
 * of words with ArgumentCount first.
 */
#include "game/game_commands.h"

#include <nlohmann/json.hpp>

#include <string>

#include "game/game_manager.h"
#include "game/save_json.h"
#include "persist/format.h"
#include "progress/objective_check.h"
#include "sim/actions.h"
#include "sim/colony.h"

using R = Enums::Resource;
using S = Enums::BuildingState;
using Args = std::vector<std::string>;
using Result = std::optional<std::string>;

namespace {

// ---- Arguments and answers

Result NotASlot(const std::string& text) { return "'" + text + "' is not a slot number"; }

// The words joined by single spaces, so that an answer opens with its command, as in "demolish 3:
// demolished".
std::string Line(const Args& args) {
    std::string line;
    for (const auto& a : args) line += (line.empty() ? "" : " ") + a;
    return line;
}

// Done: what happened; refused: why, with the warning the player was shown.
void Answer(CommandContext& c, const Args& args, const ActionResult& result, const std::string& done) {
    if (result) {
        c.out << Line(args) << ": " << done << "\n";
        return;
    }
    // With an alert the line reads "move 3 7: refused: reason (alert)"; without one the brackets
    // are left out.
    std::string line = Line(args) + ": refused: " + result.reason;
    if (!result.alert.empty()) line += " (" + result.alert + ")";
    c.out << line << "\n";
}

Colony& ColonyOf(CommandContext& c) { return c.game.colony(); }

// ---- The commands

Result Construct(CommandContext& c, const Args& args) {
    // The slot is parsed before the action runs, so a bad number leaves the colony untouched. The
    // ID is passed on as typed.
    const auto slot = Format::Parse<int>(args[2]);
    if (!slot) return NotASlot(args[2]);
    Answer(c, args, Actions::Construct(ColonyOf(c), args[1], *slot), "under construction");
    return {};
}

Result Demolish(CommandContext& c, const Args& args) {
    const auto slot = Format::Parse<int>(args[1]);
    if (!slot) return NotASlot(args[1]);
    Answer(c, args, Actions::Demolish(ColonyOf(c), *slot), "demolished");
    return {};
}

Result Repair(CommandContext& c, const Args& args) {
    const auto slot = Format::Parse<int>(args[1]);
    if (!slot) return NotASlot(args[1]);
    // The result is kept because its amount goes into the answer. That text is built for a refusal
    // too, but Answer then ignores it.
    const ActionResult result = Actions::Repair(ColonyOf(c), *slot);
    Answer(c, args, result, "repaired for " + Format::General(result.amount) + " tools");
    return {};
}

Result Power(CommandContext& c, const Args& args) {
    const auto slot = Format::Parse<int>(args[1]);
    if (!slot) return NotASlot(args[1]);
    Colony& colony = ColonyOf(c);
    const ActionResult result = Actions::Power(colony, *slot);
    // Names the state the building is in after the action. The slot is used as an index only once
    // the action has accepted it; a refused number may lie outside the list.
    Answer(c, args, result, result ? Enums::Name(colony.data.Buildings[*slot].State) : "");
    return {};
}

Result Move(CommandContext& c, const Args& args) {
    // Both numbers are parsed before anything moves; if both are bad, the first is the one
    // reported.
    const auto from = Format::Parse<int>(args[1]);
    if (!from) return NotASlot(args[1]);
    const auto to = Format::Parse<int>(args[2]);
    if (!to) return NotASlot(args[2]);
    Answer(c, args, Actions::Move(ColonyOf(c), *from, *to), "moved");
    return {};
}

// The objectives menu's claim button, which is shown only while the whole set is complete.
Result Claim(CommandContext& c, const Args& args) {
    // Read before the claim, so the answer names the set that was claimed even if claiming moves
    // the colony on to another.
    const int set = ColonyOf(c).data.objectiveSet;
    const ActionResult result = ObjectiveCheck::Claim(ColonyOf(c));
    Answer(c, args, result, "set " + std::to_string(set) + " claimed for " + Format::General(result.amount) + " credits");
    return {};
}

Result Save(CommandContext& c, const Args& args) {
    // Asked first, so that a build without save files gets a different reason from a save that
    // failed.
    if (!c.game.saves()) {
        Answer(c, args, ActionResult::Refused("no save files in this build"), "");
        return {};
    }
    const bool saved = c.game.Save();
    Answer(c, args, saved ? ActionResult::Done() : ActionResult::Refused("the colony could not be saved"), "saved");
    return {};
}

Result Report(CommandContext& c, const Args&) {
    // Prints the JSON without repeating the command in front, so the output can be parsed as it
    // stands.
    c.out << ReportJson(c.game) << "\n";
    return {};
}

// The middle column is more than help text: ArgumentCount counts its words, so it needs one word
// for each argument the handler reads. Construct reads args[1] and args[2], hence "ID SLOT". Names
// must be unique, since the search stops at the first match.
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

// Counts the places where a word begins, so repeated spaces add nothing: "ID SLOT" gives 2 and an
// empty string 0.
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

// Returns a pointer into the static table, valid for the whole run, or null for an unknown name.
// The loop variable must stay a reference, or the address would be that of a local copy.
const GameCommand* FindGameCommand(std::string_view name) {
    for (const auto& command : commands)
        if (command.name == name) return &command;
    return nullptr;
}

// The ordered JSON type keeps keys in the order they are added, so the statements below fix the
// layout of the report.
std::string ReportJson(GameManager& game) {
    const Colony& colony = game.colony();
    const SaveData& data = colony.data;
    nlohmann::ordered_json report;
    report["time"] = Number(data.Time.TotalSeconds());
    report["scene_time"] = Number(colony.sceneTime.totalSeconds());
    report["credit"] = Number(data.credit);
    report["level"] = data.Xp.Level;
    report["xp"] = Number(data.Xp.Value);
    // This reference points into the report, and adding another key to the report may move its
    // elements. Finish with the resources before the next key is added.
    auto& resources = report["resources"] = nlohmann::ordered_json::object();
    for (const Resource& r : colony.resources.List()) {
        resources[Enums::Name(r.Type)] = {
            {"Stored", Number(r.Stored)},
            {"Storage", Number(r.Storage())},
            {"Consumption", Number(r.Consumption)},
            {"Production", Number(r.Production)},
            {"ConsumptionCapacity", Number(r.ConsumptionCapacity)},
            {"ProductionCapacity", Number(r.ProductionCapacity)},
        };
    }
    report["workers"] = {{"busy", Number(colony.resources.WorkersBusy)}, {"jobs", Number(colony.resources.JobsTotal)}};
    report["kpi"] = {
        {"Happiness", Number(colony.kpi.Happiness)}, {"Water", Number(colony.kpi.Water)},
        {"Oxygen", Number(colony.kpi.Oxygen)},       {"Food", Number(colony.kpi.Food)},
        {"CarbonDioxide", Number(colony.kpi.CarbonDioxide)}, {"Education", Number(colony.kpi.Education)},
        {"Health", Number(colony.kpi.Health)},
    };
    report["state"] = SaveJson::ToJson(data);
    return SaveJson::Dump(report);
}
