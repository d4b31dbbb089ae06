/*
 * Turns the command line into an Options record and composes the usage, version and manual texts.
 * One table, kTable, drives the work: ParseOptions builds getopt_long's arrays from it and calls
 * the matching row's apply, which stores the value or words an error. UsageText and ManPage walk
 * the same rows, so a new row reaches the parser and both texts together. Rules about how options
 * combine are checked after the last one is read, so their order on the command line doesn't
 * matter there. getopt_long keeps its state in globals, so two parses must not run at the same
 * time.
 */
#include "app/options.h"

#include <getopt.h>

#include <algorithm>
#include <string_view>

#include "persist/format.h"

namespace {

using Group = OptionRow::Group;

// Used for the manual's NAME line, while kDescription opens both the usage text and the manual's
// DESCRIPTION.
constexpr const char* kSummary = "build and run a mining colony on a barren planet";
constexpr const char* kDescription =
    "Build and run a mining colony on a barren planet. With no option the title screen opens in a window.";

struct ExitStatus {
    int status;
    const char* meaning;
};
// Listed in both the usage text and the manual, so a change to what a status means belongs here.
// UsageText's layout counts on one-digit statuses.
constexpr ExitStatus kExitStatuses[] = {
    {0, "success"},
    {1, "the mode could not run or finish; a message on standard error says why"},
    {2, "a bad command line, or a --script that is no regular file or too large"},
};

// Returns false with the error filled in, ready for apply to pass on; "script" and "a file" give
// "option '--script' needs a file".
bool NotEmpty(const std::string& value, const char* option, const char* what, std::string& error) {
    if (!value.empty()) return true;
    error = std::string("option '--") + option + "' needs " + what;
    return false;
}

// Stricter than std::stoi, which would take leading spaces, a sign or trailing text. The length
// limit also keeps the later stoi in range: callers allow 7 digits at most, and 9999999 fits an
// int.
bool Digits(const std::string& s, size_t most) {
    return !s.empty() && s.size() <= most && s.find_first_not_of("0123456789") == std::string::npos;
}

// A row's index is also its getopt_long code, as an offset from kLongBase. Rows of one group must
// stay together, because the help texts start a new heading whenever the group changes. An apply
// returns true when the value was taken; for the plain flags, the assignment itself yields that
// true.
const std::vector<OptionRow> kTable = {
    {"tables", 0, nullptr, Group::Mode, "print the terrain grid and building catalogue, then exit",
     [](Options& o, const std::string&, std::string&) { return o.tables = true; }},
    {"headless", 0, nullptr, Group::Mode, "play without a window: with --seconds N, or a --script",
     [](Options& o, const std::string&, std::string&) { return o.headless = true; }},
    {"seconds", 0, "N", Group::Mode,
     "with --headless: play N seconds of the colony, save and print a one-line summary",
     [](Options& o, const std::string& v, std::string& error) {
         const auto n = Format::Parse<long long>(v);
         // Zero is accepted; the sign needs its own test because the parsed type is signed.
         if (!n || *n < 0) {
             error = "option '--seconds' needs a whole number of seconds, not '" + v + "'";
             return false;
         }
         o.seconds = *n;
         return true;
     }},
    {"script", 0, "FILE", Group::Mode,
     "play the colony from a script of taps and game commands (a file of at most 4 MiB), in a "
     "window or with --headless; the end of the script saves the game as closing the window does",
     [](Options& o, const std::string& v, std::string& error) {
         if (!NotEmpty(v, "script", "a file", error)) return false;
         o.script = v;
         return true;
     }},
    {"screenshot", 0, "FILE.png", Group::Mode,
     "draw the colony (or with --demo the demo scene) offscreen to FILE.png",
     [](Options& o, const std::string& v, std::string& error) {
         if (!NotEmpty(v, "screenshot", "a file name", error)) return false;
         o.screenshot = v;
         return true;
     }},
    {"frames", 0, "N", Group::Mode, "with --screenshot: run N frames first (default 1)",
     [](Options& o, const std::string& v, std::string& error) {
         if (!Digits(v, 7)) {
             error = "option '--frames' needs a whole number of frames, not '" + v + "'";
             return false;
         }
         o.frames = std::stoi(v);
         return true;
     }},
    {"title", 0, nullptr, Group::Mode, "with --screenshot: draw the title screen, not the colony",
     [](Options& o, const std::string&, std::string&) { return o.title = true; }},
    {"gallery", 0, "FILE.png", Group::Mode, "draw every sprite under assets/ with its path on one sheet",
     [](Options& o, const std::string& v, std::string& error) {
         if (!NotEmpty(v, "gallery", "a file name", error)) return false;
         o.gallery = v;
         return true;
     }},
    {"demo", 0, nullptr, Group::Mode,
     "the engine's demo scene in a window, or played by --script FILE (with or without --headless), or "
     "drawn by --screenshot FILE.png",
     [](Options& o, const std::string&, std::string&) { return o.demo = true; }},
    {"data-dir", 0, "DIR", Group::Setting, "keep save files and settings in DIR instead of the per-user folder",
     [](Options& o, const std::string& v, std::string& error) {
         if (!NotEmpty(v, "data-dir", "a folder", error)) return false;
         o.dataDir = v;
         return true;
     }},
    {"reset", 0, nullptr, Group::Setting, "start a new colony: delete the save files first",
     [](Options& o, const std::string&, std::string&) { return o.reset = true; }},
    {"seed", 0, "N", Group::Setting, "seed the game's random generator (0 to 4294967295)",
     [](Options& o, const std::string& v, std::string& error) {
         // The upper bound in the message is the largest uint32_t, so the two must change
         // together.
         const auto n = Format::Parse<uint32_t>(v);
         if (!n) {
             error = "option '--seed' needs a whole number from 0 to 4294967295, not '" + v + "'";
             return false;
         }
         o.seed = *n;
         return true;
     }},
    {"size", 0, "WxH", Group::Setting, "screen size in pixels, 16 or more each (default 1080x1920 offscreen, 540x960 window)",
     [](Options& o, const std::string& v, std::string& error) {
         const size_t x = v.find('x');
         // The order matters: both halves must pass Digits before stoi sees them, or stoi could
         // throw. A second 'x' ends up in the height and fails there, as "10x20x30" leaves
         // "20x30". "100x8" passes Digits but is refused because 8 is below 16.
         if (x == std::string::npos || !Digits(v.substr(0, x), 5) || !Digits(v.substr(x + 1), 5) ||
             std::stoi(v.substr(0, x)) < 16 || std::stoi(v.substr(x + 1)) < 16) {
             error = "option '--size' needs WIDTHxHEIGHT in pixels (16 or more each), not '" + v + "'";
             return false;
         }
         o.width = std::stoi(v.substr(0, x));
         o.height = std::stoi(v.substr(x + 1));
         return true;
     }},
    {"help", 'h', nullptr, Group::Info, "display this help and exit",
     [](Options& o, const std::string&, std::string&) { return o.help = true; }},
    {"version", 0, nullptr, Group::Info, "output version information and exit",
     [](Options& o, const std::string&, std::string&) { return o.version = true; }},
    {"man-page", 0, nullptr, Group::Info, "write the manual page in roff and exit",
     [](Options& o, const std::string&, std::string&) { return o.manPage = true; }, true},
};

// The headings end in a colon for the usage text; ManPage strips it.
const char* Heading(Group g) {
    switch (g) {
        case Group::Mode: return "Modes (with none, the title screen opens in a window):";
        case Group::Setting: return "Settings:";
        case Group::Info: return "Information:";
    }
    return "";
}

// getopt_long's value for the table's option i: above every character, so never mistaken for one.
constexpr int kLongBase = 0x100;

std::string Spelled(const OptionRow& row) { return std::string("--") + row.name; }

// Why getopt_long refused argument `word`, in the words GNU tools use.
std::string Refusal(int code, int optionCode, const std::string& word) {
    const auto& table = kTable;
    // getopt_long recognised the long option but not its use. "--seconds" with no value leaves
    // 0x102 in optopt, which leads back to row 2, and "--headless=1" leaves 0x101 with code '?',
    // the case of an argument that isn't allowed.
    if (optionCode >= kLongBase) {
        const OptionRow& row = table[static_cast<size_t>(optionCode - kLongBase)];
        return code == ':' ? "option '" + Spelled(row) + "' requires an argument"
                           : "option '" + Spelled(row) + "' doesn't allow an argument";
    }
    // A value below kLongBase is the character of a short option: "-x" gives "invalid option --
    // 'x'".
    if (optionCode > 0) {
        return code == ':' ? std::string("option requires an argument -- '") + static_cast<char>(optionCode) + "'"
                           : std::string("invalid option -- '") + static_cast<char>(optionCode) + "'";
    }
    // A long option getopt_long did not match: unknown, or a prefix of more than one.
    if (word.rfind("--", 0) == 0) {
        // Keeps the bare name, without the dashes and any "=value": "--se=3" becomes "se".
        const std::string prefix = word.substr(2, word.find('=') == std::string::npos ? std::string::npos : word.find('=') - 2);
        std::string possibilities;
        int matches = 0;
        for (const OptionRow& row : table) {
            // Hidden rows are not offered as possibilities. "--se" matches --seconds and --seed,
            // so both are named.
            if (!row.hidden && std::string_view(row.name).starts_with(prefix)) {
                possibilities += " '" + Spelled(row) + "'";
                ++matches;
            }
        }
        if (matches > 1) return "option '" + word + "' is ambiguous; possibilities:" + possibilities;
    }
    return "unrecognized option '" + word + "'";
}

// Wraps text to lines of at most `width` characters, each after `indent` spaces but the first.
std::string Wrapped(const std::string& text, size_t indent, size_t width) {
    // Fills lines greedily. The indent counts towards the width on the first line too, since the
    // caller has already written that much there: with indent 24 and width 79, each line has room
    // for 55 characters.
    std::string out, line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // An empty line always takes the next word, so a word longer than the width stays whole
        // and overruns instead of being split.
        if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
            out += line + "\n" + std::string(indent, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return out + line;
}

// Text for roff: dashes that stay dashes, backslashes that stay backslashes, and no line taken
// for a request.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // roff reads a leading dot or apostrophe as a request; "\&" prints nothing but moves it off
    // the start of the line. Only the first character is checked, so the text passed in should be
    // a single line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

const std::vector<OptionRow>& OptionTable() { return kTable; }

// Returns the options, or nullopt with the reason in error. Options are applied as they are met,
// so when one is repeated the last value stands: "--seed 1 --seed 2" leaves 2.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    const auto& table = kTable;
    // '-': operands come back in place (to be refused); ':': we word the errors ourselves.
    std::string letters = "-:";
    std::vector<option> longs;
    for (size_t i = 0; i < table.size(); ++i) {
        // With a null flag pointer getopt_long returns the last field, so the code leads straight
        // back to the row.
        longs.push_back({table[i].name, table[i].argument ? required_argument : no_argument, nullptr,
                         kLongBase + static_cast<int>(i)});
        if (table[i].letter) letters += std::string(1, table[i].letter) + (table[i].argument ? ":" : "");
    }
    // getopt_long finds the end of the array by this all-zero entry.
    longs.push_back({nullptr, 0, nullptr, 0});

    // getopt_long skips the first word as the program's name, and args comes without one.
    std::vector<std::string> words{"regolith"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers are taken only once words is complete, since adding to it could move the
    // strings. words must stay alive and unchanged while getopt_long and optarg refer to it.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    Options o;
    optind = 0;  // glibc: start afresh, so the parser can run more than once in a process
    opterr = 0;
    for (;;) {
        const int code = getopt_long(argc, argv.data(), letters.c_str(), longs.data(), nullptr);
        if (code == -1) break;
        // Code 1 is how the leading '-' in letters reports an operand, with its text in optarg.
        if (code == 1) {
            error = std::string("unexpected argument '") + optarg + "'";
            return std::nullopt;
        }
        if (code == '?' || code == ':') {
            // optind usually stands one past the refused argument. Inside a cluster such as "-xh"
            // it has not moved on yet, so max keeps the index off the program's name.
            error = Refusal(code, optopt, words[static_cast<size_t>(std::max(1, optind - 1))]);
            return std::nullopt;
        }
        // Long codes index the table directly, 0x102 being row 2. Letters need a search, which
        // finds a row because getopt_long accepts only letters that came from the table.
        const auto row = code >= kLongBase ? table.begin() + (code - kLongBase)
                                            : std::find_if(table.begin(), table.end(),
                                                           [&](const OptionRow& s) { return s.letter == code; });
        // optarg is null for an option that takes no argument, and a std::string can't be built
        // from null.
        if (!row->apply(o, optarg ? optarg : "", error)) return std::nullopt;
    }
    if (optind < argc) {  // what follows "--"
        error = "unexpected argument '" + words[static_cast<size_t>(optind)] + "'";
        return std::nullopt;
    }

    // Each term counts 0 or 1. --demo combines with --script or --screenshot, so such a pair must
    // count once: "--demo --script F" gives 1 + 0 and passes, while "--demo --seconds 5
    // --headless" gives 2 and is refused.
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
    // The counterpart of the check above: --seconds requires --headless, and --headless alone has
    // nothing to play. --script may go with or without it.
    if (o.headless && !o.seconds && !o.script) {
        error = "option '--headless' needs '--seconds N' or '--script FILE'";
        return std::nullopt;
    }
    return o;
}

std::string UsageText() {
    constexpr size_t kColumn = 24, kWidth = 79;
    std::string out = "Usage: regolith [OPTION]...\n" + Wrapped(kDescription, 0, kWidth) + "\n";
    std::optional<Group> group;
    for (const OptionRow& row : kTable) {
        if (row.hidden) continue;
        // group starts empty, so the first visible row always prints its heading.
        if (row.group != group) {
            out += std::string("\n") + Heading(row.group) + "\n";
            group = row.group;
        }
        // Six spaces are as wide as "  -h, ", which lines up the long names whether or not a row
        // has a letter.
        std::string left = row.letter ? std::string("  -") + row.letter + ", " : std::string(6, ' ');
        left += Spelled(row);
        if (row.argument) left += std::string(" ") + row.argument;
        // At least two spaces must separate the option from its help. "--seconds N" ends at column
        // 17 and is padded to 24; "--screenshot FILE.png" ends at 27, so its help starts on the
        // next line.
        out += left.size() + 2 <= kColumn ? left + std::string(kColumn - left.size(), ' ')
                                          : left + "\n" + std::string(kColumn, ' ');
        out += Wrapped(row.help, kColumn, kWidth) + "\n";
    }
    out += "\nExit status:\n";
    for (const ExitStatus& e : kExitStatuses) {
        // The indent of 5 is two spaces, one digit and two spaces.
        out += "  " + std::to_string(e.status) + "  " + Wrapped(e.meaning, 5, kWidth) + "\n";
    }
    return out;
}

// REGOLITH_VERSION is joined to its neighbours by the compiler, so it must be defined as a string
// literal; ManPage relies on the same.
std::string VersionText() {
    return "regolith " REGOLITH_VERSION
           "\n"
           "Copyright (C) 2026 The Regolith developers\n"
           "License MIT: <https://opensource.org/licenses/MIT>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string ManPage() {
    std::string out = ".TH REGOLITH 6 \"\" \"regolith " REGOLITH_VERSION "\" \"Games\"\n";
    out += ".SH NAME\nregolith \\- " + Roff(kSummary) + "\n";
    out += ".SH SYNOPSIS\n.B regolith\n[\\fIOPTION\\fR]...\n";
    out += ".SH DESCRIPTION\n" + Roff(kDescription) + "\n";
    // This text carries its own font changes and escaped dashes, so it must not go through Roff,
    // which would turn its backslashes into printed ones.
    out += ".PP\nThe game keeps its save files and settings in the per\\-user folder "
           "\\fI$XDG_DATA_HOME/regolith\\fR (by default \\fI~/.local/share/regolith\\fR), or in the folder "
           "given with \\fB\\-\\-data\\-dir\\fR.\n";
    out += ".SH OPTIONS\n";
    std::optional<Group> group;
    for (const OptionRow& row : kTable) {
        if (row.hidden) continue;
        if (row.group != group) {
            std::string heading = Heading(row.group);
            if (heading.back() == ':') heading.pop_back();
            out += ".SS \"" + Roff(heading) + "\"\n";
            group = row.group;
        }
        // .TP takes the next line as the tag and what follows as the indented body, so the option
        // with its argument must stay on one line and the help must start a new one.
        out += ".TP\n";
        if (row.letter) out += std::string("\\fB\\-") + row.letter + "\\fR, ";
        out += "\\fB" + Roff(Spelled(row)) + "\\fR";
        if (row.argument) out += " \\fI" + Roff(row.argument) + "\\fR";
        out += "\n" + Roff(row.help) + "\n";
    }
    out += ".SH \"EXIT STATUS\"\n";
    for (const ExitStatus& e : kExitStatuses) {
        out += ".TP\n" + std::to_string(e.status) + "\n" + Roff(e.meaning) + "\n";
    }
    out += ".SH COPYRIGHT\nCopyright (C) 2026 The Regolith developers.\n"
           ".br\nLicense MIT: <https://opensource.org/licenses/MIT>.\n"
           ".br\nThis is free software: you are free to change and redistribute it.\n"
           ".br\nThere is NO WARRANTY, to the extent permitted by law.\n";
    return out;
}
