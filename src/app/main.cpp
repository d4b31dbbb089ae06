// regolith: the game's executable.

#include <iostream>
#include <string>
#include <vector>

#include "app/engine_modes.h"
#include "app/options.h"
#include "app/tables.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseOptions(args, error);
    if (!options) {
        std::cerr << "regolith: " << error << "\nTry 'regolith --help' for more information.\n";
        return 2;
    }
    if (options->help) {
        std::cout << UsageText();
        return 0;
    }
    if (options->version) {
        std::cout << "regolith " REGOLITH_VERSION "\n";
        return 0;
    }
    if (WantsEngine(*options)) return RunEngine(*options);
    PrintTables(std::cout);
    return 0;
}
