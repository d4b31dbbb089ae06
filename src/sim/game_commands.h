#pragma once
// The game's script commands. Each calls exactly the handlers that the player's taps call, in
// the same order, and opens no menu on the way, so that a script plays by the player's rules.
// A refused action prints why and the script goes on; only malformed arguments are errors.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GameManager;

// What a command needs to see of the screen.
class CommandScreen {
public:
    virtual ~CommandScreen() = default;
    virtual bool YesNoShown(int slot) const = 0;  // the yes and no buttons of a chosen place
    virtual std::vector<std::string> TakeAlerts() = 0;  // alert texts shown since the last call
};

struct CommandContext {
    GameManager& game;
    CommandScreen& screen;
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
std::string ReportJson();
