// regolith: the game's executable.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/tables.h"
#include "persist/helper.h"
#include "sim/headless_play.h"
#include "sim/random.h"

namespace {
int RunHeadless(const Options& options) {
    HeadlessPlay play;
    if (options.script) {
        std::ifstream script(*options.script);
        if (!script) {
            std::cerr << "regolith: cannot open the script '" << *options.script << "'\n";
            return 1;
        }
        play.StartUp(options.reset);
        return play.RunScript(script, *options.script, std::cout, std::cerr);
    }
    play.StartUp(options.reset);
    play.RunSteps(*options.seconds);
    play.SaveAndExit();
    std::cout << play.Summary() << "\n";
    return 0;
}
}  // namespace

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
    if (options->dataDir) Helper::SetDataDir(*options->dataDir);
    if (options->seed) Random::Seed(*options->seed);
    if (options->headless) return RunHeadless(*options);
    PrintTables(std::cout);
    return 0;
}
