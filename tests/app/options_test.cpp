/*
 * Checks the command-line parser and the texts that describe its options. Two tables, kGood and
 * kBad, send whole command lines through Parse and look at the resulting options or at the start
 * of the error message. The other tests take OptionTable() as the reference and search the help,
 * the manual page and the README for its rows. An option added to the table therefore also needs a
 * README row and a new count in the help test, and it should get cases in the two tables.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Clears the message first, so what a test finds in "error" belongs to this call only.
std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error) {
    error.clear();
    return ParseOptions(args, error);
}

// The check looks only at the fields its case is about; a change in the others goes unnoticed
// there.
struct Good {
    std::vector<std::string> args;
    std::function<bool(const Options&)> check;
};

// Values come in both spellings, as the next argument and after an equals sign. The edges are here
// too: no arguments at all, seeds 0 and 4294967295, and 16x16 as the smallest size.
const Good kGood[] = {
    {{}, [](const Options& o) { return !o.help && !o.headless && !o.dataDir && o.frames == 1 && o.width == 0; }},
    {{"--help"}, [](const Options& o) { return o.help; }},
    {{"-h"}, [](const Options& o) { return o.help; }},
    {{"--version"}, [](const Options& o) { return o.version; }},
    {{"--tables", "--data-dir", "d"}, [](const Options& o) { return o.tables && o.dataDir == "d"; }},
    {{"--data-dir=/x y"}, [](const Options& o) { return o.dataDir == "/x y"; }},
    {{"--headless", "--seconds", "90"}, [](const Options& o) { return o.headless && o.seconds == 90; }},
    {{"--seconds=0", "--headless"}, [](const Options& o) { return o.seconds == 0; }},
    {{"--script", "s.txt", "--headless", "--reset"},
     [](const Options& o) { return o.script == "s.txt" && o.headless && o.reset; }},
    {{"--script=s.txt"}, [](const Options& o) { return o.script == "s.txt" && !o.headless; }},
    {{"--seed", "4294967295"}, [](const Options& o) { return o.seed == 4294967295u; }},
    {{"--seed=0"}, [](const Options& o) { return o.seed == 0u; }},
    {{"--screenshot", "a.png", "--frames", "30", "--title"},
     [](const Options& o) { return o.screenshot == "a.png" && o.frames == 30 && o.title; }},
    {{"--demo", "--screenshot=b.png"}, [](const Options& o) { return o.demo && o.screenshot == "b.png"; }},
    {{"--demo", "--script", "d.script", "--headless"}, [](const Options& o) { return o.demo && o.script; }},
    {{"--gallery", "g.png", "--size", "800x600"},
     [](const Options& o) { return o.gallery == "g.png" && o.width == 800 && o.height == 600; }},
    {{"--size=16x16"}, [](const Options& o) { return o.width == 16 && o.height == 16; }},
    // A value may start with a dash.
    {{"--data-dir", "-d"}, [](const Options& o) { return o.dataDir == "-d"; }},
};

TEST(Options, ParsesEveryOptionBothWays) {
    for (const Good& c : kGood) {
        std::string error;
        const auto o = Parse(c.args, error);
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        // Stops the test at the first refused command line, since *o below needs a value.
        ASSERT_TRUE(o) << line << "-> " << error;
        EXPECT_TRUE(c.check(*o)) << line;
    }
}

// The error need only be the beginning of the message, so a case may leave out the tail.
struct Bad {
    std::vector<std::string> args;
    const char* error;
};

// Some cases sit just past a limit: 4294967296 is one above the largest 32-bit seed, and 15 is one
// below the smallest side. Others break a rule between options, such as --seconds without
// --headless, or two modes at once.
const Bad kBad[] = {
    {{"--bogus"}, "unrecognized option '--bogus'"},
    {{"-x"}, "invalid option -- 'x'"},
    {{"tables"}, "unexpected argument 'tables'"},
    {{"--", "--tables"}, "unexpected argument '--tables'"},
    {{"--help=yes"}, "option '--help' doesn't allow an argument"},
    {{"--data-dir"}, "option '--data-dir' requires an argument"},
    {{"--headless", "--script"}, "option '--script' requires an argument"},
    {{"--s", "1"}, "option '--s' is ambiguous; possibilities: '--seconds' '--script' '--screenshot' '--seed' '--size'"},
    {{"--data-dir="}, "option '--data-dir' needs a folder"},
    {{"--script="}, "option '--script' needs a file"},
    {{"--screenshot="}, "option '--screenshot' needs a file name"},
    {{"--gallery", ""}, "option '--gallery' needs a file name"},
    {{"--headless", "--seconds", "-1"}, "option '--seconds' needs a whole number of seconds, not '-1'"},
    {{"--headless", "--seconds", "ten"}, "option '--seconds' needs a whole number of seconds, not 'ten'"},
    {{"--seed", "4294967296"}, "option '--seed' needs a whole number from 0 to 4294967295, not '4294967296'"},
    {{"--screenshot", "a.png", "--frames", "1.5"}, "option '--frames' needs a whole number of frames, not '1.5'"},
    {{"--screenshot", "a.png", "--frames", "12345678"}, "option '--frames' needs a whole number of frames"},
    {{"--size", "15x100"}, "option '--size' needs WIDTHxHEIGHT in pixels (16 or more each), not '15x100'"},
    {{"--size", "100"}, "option '--size' needs WIDTHxHEIGHT"},
    {{"--size", "100x123456"}, "option '--size' needs WIDTHxHEIGHT"},
    {{"--tables", "--gallery", "g.png"}, "choose one of --tables, --demo, --seconds, --script, --screenshot and --gallery"},
    {{"--screenshot", "a.png", "--script", "s"}, "choose one of"},
    {{"--title"}, "option '--title' goes with '--screenshot FILE.png' (and not with '--demo')"},
    {{"--demo", "--screenshot", "a.png", "--title"}, "option '--title' goes with"},
    {{"--seconds", "5"}, "option '--seconds' needs '--headless'"},
    {{"--headless"}, "option '--headless' needs '--seconds N' or '--script FILE'"},
};

TEST(Options, RefusesABadCommandLineWithItsReason) {
    for (const Bad& c : kBad) {
        std::string error;
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        EXPECT_FALSE(Parse(c.args, error)) << line;
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << line << "-> " << error;
    }
}

// The parser starts afresh each time: what an earlier command line left does not carry over.
TEST(Options, ParsesAgainFromTheStart) {
    std::string error;
    EXPECT_FALSE(Parse({"--bogus"}, error));
    // Two known options come before the one that fails, so flags left over from them would show up
    // in the next parse.
    EXPECT_FALSE(Parse({"--tables", "-h", "--nope"}, error));
    const auto o = Parse({"--reset"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->reset);
    EXPECT_FALSE(o->tables || o->help);
}

// Puts a backslash before each dash, as the manual page's source writes them: --data-dir becomes
// \-\-data\-dir.
std::string RoffDashes(std::string s) {
    std::string out;
    for (char c : s) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

// --help, the manual page and the README come from, or list, the one table.
TEST(Options, HelpAndManualPageListEveryOptionOfTheTable) {
    const std::string help = UsageText(), man = ManPage();
    int shown = 0;
    for (const OptionRow& row : OptionTable()) {
        const std::string name = std::string("--") + row.name;
        std::string item = name + (row.argument ? std::string(" ") + row.argument : "");
        if (row.hidden) {
            // A hidden row must appear in neither text. The search is for plain text, so a hidden
            // name that another option's name begins with would be found as well.
            EXPECT_EQ(help.find(name), std::string::npos) << name;
            EXPECT_EQ(man.find(RoffDashes(name)), std::string::npos) << name;
            continue;
        }
        ++shown;
        EXPECT_NE(help.find(item), std::string::npos) << item;
        // The help's first words, as the manual page sets them.
        const std::string words = RoffDashes(std::string(row.help).substr(0, 30));
        // Only the first 30 characters of the row's help are looked for; a shorter help is used
        // whole.
        EXPECT_NE(man.find(words), std::string::npos) << name;
        // In roff \fB switches to bold and \fR back to roman, so the name has to stand in bold on
        // its own.
        EXPECT_NE(man.find("\\fB" + RoffDashes(name) + "\\fR"), std::string::npos) << name;
        // A letter of zero means that the option has no short form.
        if (row.letter) {
            EXPECT_NE(help.find(std::string("-") + row.letter + ", " + name), std::string::npos);
        }
    }
    // Every option the game has had is still there.
    for (const char* name : {"tables", "data-dir", "headless", "seconds", "script", "reset", "seed", "demo",
                             "screenshot", "frames", "title", "gallery", "size", "help", "version"}) {
        // The space keeps a longer name from matching. It also means that the help must put a
        // space after the name of an option without an argument.
        EXPECT_NE(help.find(std::string("--") + name + ' '), std::string::npos) << name;
    }
    // Equals the number of names listed above; adding, removing or hiding an option changes it.
    EXPECT_EQ(shown, 15);
    // Section 6 of the manual is the one for games.
    EXPECT_EQ(man.rfind(".TH REGOLITH 6 ", 0), 0u);
    // No help line is wider than a terminal.
    std::istringstream lines(help);
    // A limit of 79 leaves the last column of an 80-column terminal free.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(Options, ReadmeListsEveryOptionThatHelpLists) {
    std::ifstream in(REGOLITH_TEST_DATA "/../../README.md");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    const size_t table = readme.find("| option | what it does |");
    ASSERT_NE(table, std::string::npos);
    // The table ends at the first empty line. If none follows, find gives npos, and substr then
    // stops at the end of the text.
    const std::string rows = readme.substr(table, readme.find("\n\n", table) - table);
    for (const OptionRow& row : OptionTable()) {
        if (row.hidden) continue;
        const std::string name = std::string("--") + row.name;
        bool listed = false;
        // Goes through the places where the name occurs, as one whole-word hit is enough. An
        // option --data would not count as listed by a row for --data-dir, because a dash follows
        // it there.
        for (size_t at = rows.find(name); at != std::string::npos; at = rows.find(name, at + 1)) {
            // A name at the very end of the table counts as followed by a space, which also avoids
            // reading past the string.
            const char after = at + name.size() < rows.size() ? rows[at + name.size()] : ' ';
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold for non-ASCII text.
            listed = listed || !(std::isalnum(static_cast<unsigned char>(after)) || after == '-');
        }
        EXPECT_TRUE(listed) << name << " is missing from the README's option table";
    }
}

TEST(Options, VersionSaysCopyrightAndLicence) {
    // Compared as a whole, so a change of wording in VersionText needs the same change here. The
    // neighbouring literals join into one string, which requires REGOLITH_VERSION to be a string
    // literal.
    EXPECT_EQ(VersionText(),
              "regolith " REGOLITH_VERSION
              "\n"
              "Copyright (C) 2026 The Regolith developers\n"
              "License MIT: <https://opensource.org/licenses/MIT>\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
}

}  // namespace
