// regolith: the game's executable.

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/engine_modes.h"
#include "app/options.h"
#include "app/tables.h"
#include "persist/helper.h"
#include "sim/random.h"

namespace {

// The private data folder: --data-dir, else SDL's per-user folder (under the XDG data home on Linux).
bool SetUpDataDir(const Options& options) {
    if (options.dataDir) {
        Helper::SetDataDir(*options.dataDir);
        std::error_code ec;
        if (!std::filesystem::is_directory(Helper::DataDir(), ec)) {
            std::cerr << "regolith: cannot use '" << *options.dataDir << "' as the data folder\n";
            return false;
        }
        return true;
    }
    // An empty XDG_DATA_HOME means unset; SDL would otherwise put the folder at "/regolith".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !*xdg) ::unsetenv("XDG_DATA_HOME");
    char* path = SDL_GetPrefPath("", "regolith");
    if (!path) {
        std::cerr << "regolith: no folder for the game's data: " << SDL_GetError()
                  << "\nTry 'regolith --data-dir DIR'.\n";
        return false;
    }
    Helper::SetDataDir(path);
    SDL_free(path);
    return true;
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
    if (!SetUpDataDir(*options)) return 1;
    if (options->seed) Random::Seed(*options->seed);
    if (WantsEngine(*options)) return RunEngine(*options);
    PrintTables(std::cout);
    return 0;
}
