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
        } else {
            error = "unrecognized option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

std::string UsageText() {
    return "Usage: regolith [OPTION]...\n"
           "Build and run a mining colony on a barren planet.\n"
           "\n"
           "  --tables          print the terrain grid and the building catalogue, then exit\n"
           "  --data-dir DIR    keep save files and settings in DIR instead of the per-user folder\n"
           "  -h, --help        display this help and exit\n"
           "      --version     output version information and exit\n";
}
