#include "app/options.h"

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
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (is("--script") || is("--screenshot") || is("--gallery")) {
            const std::string name = a.substr(0, a.find('='));
            auto v = value(name);
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "option '" + name + "' needs a file name";
                return std::nullopt;
            }
            (name == "--script" ? o.script : name == "--screenshot" ? o.screenshot : o.gallery) = *v;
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
    const int modes = o.tables + o.demo + o.script.has_value() + o.screenshot.has_value() + o.gallery.has_value();
    if (modes > 1) {
        error = "choose one of --tables, --demo, --script, --screenshot and --gallery";
        return std::nullopt;
    }
    if (o.headless && !o.script) {
        error = "option '--headless' goes with '--script'";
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
           "  --script FILE     play the commands of FILE through the game's input, in a window\n"
           "      --headless    ... or with no window at all (time runs 1/30 s a frame)\n"
           "  --screenshot FILE.png  draw the first scene offscreen and write it to FILE.png\n"
           "      --frames N    ... after running N frames (default 1)\n"
           "  --gallery FILE.png     draw every sprite under assets/ with its path on one sheet\n"
           "  --demo            open the engine's demo scene in a window\n"
           "  --size WxH        screen size in pixels (default 1080x1920 offscreen, 540x960 window)\n"
           "  -h, --help        display this help and exit\n"
           "      --version     output version information and exit\n";
}
