#include "app/options.h"

#include "persist/format.h"

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options that take a value accept both "--opt VALUE" and "--opt=VALUE".
        auto value = [&](const std::string& name) -> std::optional<std::string> {
            if (a == name) {
                if (i + 1 >= args.size()) {
                    error = "option '" + name + "' requires an argument";
                    return std::nullopt;
                }
                return args[++i];
            }
            return a.substr(name.size() + 1);
        };
        auto is = [&](const std::string& name) { return a == name || a.rfind(name + "=", 0) == 0; };

        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--tables") {
            o.tables = true;
        } else if (is("--data-dir")) {
            auto v = value("--data-dir");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "option '--data-dir' needs a folder";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--reset") {
            o.reset = true;
        } else if (is("--seconds")) {
            auto v = value("--seconds");
            if (!v) return std::nullopt;
            const auto n = Format::Parse<long long>(*v);
            if (!n || *n < 0) {
                error = "option '--seconds' needs a whole number of seconds, not '" + *v + "'";
                return std::nullopt;
            }
            o.seconds = *n;
        } else if (is("--script")) {
            auto v = value("--script");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "option '--script' needs a file";
                return std::nullopt;
            }
            o.script = *v;
        } else if (is("--seed")) {
            auto v = value("--seed");
            if (!v) return std::nullopt;
            const auto n = Format::Parse<uint32_t>(*v);
            if (!n) {
                error = "option '--seed' needs a whole number from 0 to 4294967295, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = *n;
        } else {
            error = "unrecognized option '" + a + "'";
            return std::nullopt;
        }
    }
    if (o.seconds && o.script) {
        error = "options '--seconds' and '--script' cannot be combined";
        return std::nullopt;
    }
    if (o.headless != (o.seconds || o.script)) {
        error = o.headless ? "option '--headless' needs '--seconds N' or '--script FILE'"
                           : std::string("option '") + (o.seconds ? "--seconds" : "--script") + "' needs '--headless'";
        return std::nullopt;
    }
    return o;
}

std::string UsageText() {
    return "Usage: regolith [OPTION]...\n"
           "Build and run a mining colony on a barren planet.\n"
           "\n"
           "  --tables          print the terrain grid and the building catalogue, then exit\n"
           "  --data-dir DIR    keep save files and settings in DIR instead of the per-user folder\n"
           "  --headless --seconds N\n"
           "                    play N seconds of the colony without a window, save and print a summary\n"
           "  --headless --script FILE\n"
           "                    play a script of game commands without a window\n"
           "  --reset           start a new colony: delete the save files before loading\n"
           "  --seed N          seed the game's random generator (0 to 4294967295)\n"
           "  -h, --help        display this help and exit\n"
           "      --version     output version information and exit\n";
}
