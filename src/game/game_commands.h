#pragma once
// The game's script commands. Each calls the same action the player's taps call and prints what
// it answered, so that a script plays by the player's rules. A refused action prints why and
// the script goes on; only malformed arguments are errors.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GameManager;

struct CommandContext {
    GameManager& game;
    std::ostream& out;
};

// Runs the command; answers an error text when the arguments are malformed.
using CommandHandler = std::optional<std::string> (*)(CommandContext& context, const std::vector<std::string>& args);

struct GameCommand {
    std::string_view name;
    std::string_view arguments;  // "ID SLOT": one word per argument
    CommandHandler handler;

    size_t ArgumentCount() const;
};

// construct, demolish, repair, power, move, claim, save, report.
std::span<const GameCommand> GameCommands();
const GameCommand* FindGameCommand(std::string_view name);

// One line of JSON: play and scene time, credit, level, experience, the resource totals, the
// workers, the indicators and the whole colony as a save file holds it.
std::string ReportJson(GameManager& game);
