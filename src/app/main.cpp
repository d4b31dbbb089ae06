// regolith: the game's executable.

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/engine_modes.h"
#include "app/options.h"
#include "app/tables.h"
#include "persist/helper.h"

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

// Text for standard output, then the check GNU tools make at exit: a write that failed (a full
// disk, /dev/full, a closed pipe) is an error, not a success.
int Print(const std::string& text) {
    errno = 0;
    std::cout << text;
    std::cout.flush();
    const int error = errno;
    if (std::cout && std::ferror(stdout) == 0) return 0;
    std::cerr << "regolith: write error" << (error ? std::string(": ") + std::strerror(error) : "") << '\n';
    return 1;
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
    if (options->help) return Print(UsageText());
    if (options->version) return Print(VersionText());
    if (options->manPage) return Print(ManPage());
    if (!SetUpDataDir(*options)) return 1;
    if (WantsEngine(*options)) return RunEngine(*options);
    std::ostringstream tables;
    PrintTables(tables);
    return Print(tables.str());
}
