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
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--title") {
            o.title = true;
        } else if (is("--screenshot") || is("--gallery")) {
            const std::string name = a.substr(0, a.find('='));
            auto v = value(name);
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "option '" + name + "' needs a file name";
                return std::nullopt;
            }
            (name == "--screenshot" ? o.screenshot : o.gallery) = *v;
        } else if (is("--frames")) {
            auto v = value("--frames");
            if (!v) return std::nullopt;
            if (v->empty() || v->size() > 7 || v->find_first_not_of("0123456789") != std::string::npos) {
                error = "option '--frames' needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = std::stoi(*v);
        } else if (is("--size")) {
            auto v = value("--size");
            if (!v) return std::nullopt;
            const size_t x = v->find('x');
            const auto digits = [](const std::string& d) {
                return !d.empty() && d.size() <= 5 && d.find_first_not_of("0123456789") == std::string::npos;
            };
            if (x == std::string::npos || !digits(v->substr(0, x)) || !digits(v->substr(x + 1)) ||
                std::stoi(v->substr(0, x)) < 16 || std::stoi(v->substr(x + 1)) < 16) {
                error = "option '--size' needs WIDTHxHEIGHT in pixels (16 or more each), not '" + *v + "'";
                return std::nullopt;
            }
            o.width = std::stoi(v->substr(0, x));
            o.height = std::stoi(v->substr(x + 1));
        } else {
            error = "unrecognized option '" + a + "'";
            return std::nullopt;
        }
    }
    const int modes = o.tables + (o.demo && !o.screenshot) + o.seconds.has_value() + (o.script && !o.demo) +
                      o.screenshot.has_value() + o.gallery.has_value();
    if (modes > 1) {
        error = "choose one of --tables, --demo, --seconds, --script, --screenshot and --gallery";
        return std::nullopt;
    }
    if (o.title && (!o.screenshot || o.demo)) {
        error = "option '--title' goes with '--screenshot FILE.png' (and not with '--demo')";
        return std::nullopt;
    }
    if (o.seconds && !o.headless) {
        error = "option '--seconds' needs '--headless'";
        return std::nullopt;
    }
    if (o.headless && !o.seconds && !o.script) {
        error = "option '--headless' needs '--seconds N' or '--script FILE'";
        return std::nullopt;
    }
    return o;
}

std::string UsageText() {
    return "Usage: regolith [OPTION]...\n"
           "Build and run a mining colony on a barren planet. With no option the title screen opens in a window.\n"
           "\n"
           "  --tables          print the terrain grid and the building catalogue, then exit\n"
           "  --data-dir DIR    keep save files and settings in DIR instead of the per-user folder\n"
           "  --headless --seconds N\n"
           "                    play N seconds of the colony without a window, save and print a summary\n"
           "  --script FILE [--headless]\n"
           "                    play the colony from a script of taps and game commands, in a window or\n"
           "                    without one; closing saves the game as quitting the window does\n"
           "  --reset           start a new colony: delete the save files before loading\n"
           "  --seed N          seed the game's random generator (0 to 4294967295)\n"
           "  --screenshot FILE.png  draw the colony (or with --demo the demo scene) offscreen to FILE.png\n"
           "      --frames N    ... after running N frames (default 1)\n"
           "      --title       ... of the title screen instead of the colony\n"
           "  --gallery FILE.png     draw every sprite under assets/ with its path on one sheet\n"
           "  --demo [--script FILE [--headless] | --screenshot FILE.png]\n"
           "                    the engine's demo scene in a window, or played by a script\n"
           "  --size WxH        screen size in pixels (default 1080x1920 offscreen, 540x960 window)\n"
           "  -h, --help        display this help and exit\n"
           "      --version     output version information and exit\n";
}
