// Loading reads a save file's text into a flat tree of its own and leaves what that tree does not
// take to nlohmann's. Either way a file must load, be refused, be mended and be logged exactly as
// reading it through nlohmann's tree alone does: the saves of real games and a table of damaged
// and odd files, each loaded through SaveDataManager and decoded, against that older reading.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/save_fixture.h"
#include "sim/save_data.h"

namespace {

// What one reading of a text leaves behind, in a form that can be compared: the colony as its
// encoded text, the error handed back and the log lines in order. All three must match exactly.
struct Reading {
    std::string colony;  // re-encoded, or empty when nothing was read
    // Filled by the decode readings; both load readings leave it empty.
    std::string error;
    std::vector<std::string> lines;
};

bool operator==(const Reading& a, const Reading& b) {
    return a.colony == b.colony && a.error == b.error && a.lines == b.lines;
}

// Googletest prints a mismatch through this. The colony is cut to 80 characters, so two colonies
// that differ further on look alike here.
std::ostream& operator<<(std::ostream& out, const Reading& r) {
    out << (r.colony.empty() ? "no colony" : r.colony.substr(0, 80) + "...") << " | error: " << r.error << " |";
    for (const auto& line : r.lines) out << "\n  " << line;
    return out;
}

// Changes the first match only. A missing `from` fails the test and hands the text back unchanged,
// so a case whose edit no longer fits the save is reported instead of running as a plain copy.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// An unknown first member nested that deep, to go before the colony's own.
std::string Nested(int depth) {
    const auto n = static_cast<size_t>(depth);
    // The object is left open: depth 2 gives {"Deep":[[]] and the caller adds a comma and the save
    // without its own opening brace.
    return "{\"Deep\":" + std::string(n, '[') + std::string(n, ']');
}

// The file without its checksum, so that a change reaches the colony's reader.
std::string Unsealed(const std::string& text) {
    // Drops everything from the last such comma on, so {"a":1,"Checksum":"x"} becomes {"a":1}.
    // Members after the checksum would be lost too; a text without one comes back unchanged.
    const size_t at = text.rfind(",\"Checksum\":");
    return at == std::string::npos ? text : text.substr(0, at) + "}";
}

std::string Encoded(const std::unique_ptr<SaveData>& data) {
    return data ? SaveJson::Encode(*data) : std::string();
}

// SaveDataManager::Load and SaveJson::Decode as they read through nlohmann's tree alone.
Reading TreeLoad(const std::string& text, const std::string& file) {
    LogCapture log;
    // Load is expected to write this line before it judges the file, so it comes first even for a
    // refused one.
    Logger::Info("GAME_LOADED");
    std::unique_ptr<SaveData> data;
    std::string error;
    const auto tree = nlohmann::json::parse(text, nullptr, false);
    // Text that is not JSON adds no line here. The later checks run in order, and the first to
    // fail gives the reason logged.
    if (tree.is_discarded()) {
    } else if (!SaveChecksum::Check(text, tree, &error)) {
        Logger::Error("SaveDataManager.Load: " + file + " is damaged: " + error);
    } else if (data = SaveJson::FromJson(tree, &error); !data) {
        Logger::Error("SaveDataManager.Load: " + file + " is not a colony: " + error);
    }
    return {Encoded(data), {}, log.lines};  // the reason is in the log line
}

// Unlike TreeLoad, this skips the checksum and returns the reason as the error, whose exact
// wording is compared too.
Reading TreeDecode(const std::string& text) {
    LogCapture log;
    std::string error;
    const auto tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded()) return {{}, "not valid JSON", log.lines};
    auto data = SaveJson::FromJson(tree, &error);
    return {Encoded(data), error, log.lines};
}

struct Case {
    const char* name;
    std::string text;
};

class SaveReading : public SaveFileTest {
protected:
    Reading Load(const std::string& text) {
        {
            // The inner block closes the stream, so the whole text is written out before Load
            // opens the file. Binary mode keeps bytes such as \r as they are, and truncation
            // clears the previous case.
            std::ofstream out(dir / SaveDataManager::savefile, std::ios::binary | std::ios::trunc);
            out << text;
        }
        LogCapture log;
        auto data = SaveDataManager::Load(SaveDataManager::savefile);
        return {Encoded(data), {}, log.lines};
    }

    std::vector<Case> Cases() {
        const std::string full = Slurp(REGOLITH_TEST_DATA "/full_colony/save0.dat");
        const std::string played = Slurp(REGOLITH_TEST_DATA "/play_to_level3_saves/save0.dat");
        const std::string open = Unsealed(played);
        // Puts a new value under the name and renames the old member, so that the name is not
        // doubled: "credit":250 given 5 becomes "credit":5,"creditWas":250.
        const auto member = [&](const std::string& name, const std::string& value) {
            return Replaced(open, "\"" + name + "\":", "\"" + name + "\":" + value + ",\"" + name + "Was\":");
        };
        return {
            {"full colony", full},
            {"played save0", played},
            {"played save1", Slurp(REGOLITH_TEST_DATA "/play_to_level3_saves/save1.bak")},
            {"played save2", Slurp(REGOLITH_TEST_DATA "/play_to_level3_saves/save2.bak")},
            {"unsealed", open},
            {"changed after sealing", Replaced(played, "\"credit\":", "\"credit\":1")},
            {"checksum not a text", Replaced(played, "\"Checksum\":\"", "\"Checksum\":5,\"Was\":\"")},
            {"checksum not last", Replaced(played, "{\"Time\"", "{\"Checksum\":\"00000000\",\"Time\"")},
            {"cut short", played.substr(0, played.size() / 2)},
            {"trailing bytes", open + "x"},
            {"trailing space", open + " \n\t\r"},
            {"spaces between tokens", Replaced(open, ",\"Buildings\":[", " ,\n\t\"Buildings\" :\r\n [ ")},
            {"byte order mark", "\xEF\xBB\xBF" + open},
            {"escaped text", Replaced(open, "\"SERVER\"", "\"SERV\\u0045R\"")},
            {"escaped name", Replaced(open, "\"credit\":", "\"cr\\u0065dit\":")},
            {"twice named", Replaced(open, "\"credit\":", "\"credit\":5,\"credit\":")},
            {"credit a text", member("credit", "\"5\"")},
            {"credit beyond a float", member("credit", "1e39")},
            {"credit rounding to the largest float", member("credit", "3.4028235e38")},
            {"credit beyond a double", member("credit", "1e400")},
            {"credit tiny", member("credit", "4e-320")},
            {"credit negative zero", member("credit", "-0.0")},
            {"credit integer negative zero", member("credit", "-0")},
            {"credit a long whole number", member("credit", "-123456789012345678901")},
            {"count of 18 digits", member("msgIndex", "123456789012345678")},
            {"count of 19 digits", member("msgIndex", "1234567890123456789")},
            {"count of 20 digits", member("msgIndex", "18446744073709551615")},
            {"count as a fraction", member("msgIndex", "8.0")},
            {"count negative", member("msgIndex", "-2147483648")},
            {"count true", member("msgIndex", "true")},
            {"leading zero", member("msgIndex", "08")},
            {"bare fraction", member("credit", "5.")},
            {"list short", Replaced(open, "\"objectiveStates\":[0,0,0,0]", "\"objectiveStates\":[0,0,0]")},
            {"no value of its enumeration", Replaced(open, "\"State\":", "\"State\":99,\"StateWas\":")},
            {"slot off its place", Replaced(open, "\"Index\":230,", "\"Index\":231,")},
            {"ship off its place", Replaced(open, "\"Spaceship1\":{\"Index\":1", "\"Spaceship1\":{\"Index\":2")},
            {"alert off the map", Replaced(open, "\"BuildingIndex\":230", "\"BuildingIndex\":999")},
            {"null text", Replaced(open, "\"BuildingID\":\"SERVER\"", "\"BuildingID\":null")},
            {"damaged log", Replaced(open, "\"Log\":[", "\"Log\":[5,")},
            {"log in other scripts",
             Replaced(open, "\"Log\":[", "\"Log\":[{\"Kind\":0,\"Text\":\"Привет, Grüße, 𝄞\"},")},
            {"bytes that are not UTF-8", Replaced(open, "\"SERVER\"", "\"SER\xC3\x28VER\"")},
            {"a surrogate's bytes", Replaced(open, "\"SERVER\"", "\"SER\xED\xA0\x80VER\"")},
            {"delete byte in a text", Replaced(open, "\"SERVER\"", "\"SER\x7fVER\"")},
            {"control byte in a text", Replaced(open, "\"SERVER\"", "\"SER\tVER\"")},
            {"damaged history", member("Minutes", "-1")},
            {"history not an object", member("History", "5")},
            {"deep unknown member", Nested(100) + "," + open.substr(1)},
            {"nested unknown member", Nested(30) + "," + open.substr(1)},
            {"empty name", Replaced(open, "{\"Time\"", "{\"\":1,\"Time\"")},
            {"empty object", "{}"},
            {"a list", "[]"},
            {"a number", "5"},
            {"null", "null"},
            {"nothing but space", " "},
        };
    }
};

TEST_F(SaveReading, LoadingMatchesTheTreeReadingFileForFile) {
    int colonies = 0, refusals = 0, mends = 0;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Done before the tree reading starts, so the two log captures do not overlap.
        const Reading loaded = Load(c.text);
        EXPECT_EQ(loaded, TreeLoad(c.text, SaveDataManager::savefile));
        (loaded.colony.empty() ? refusals : colonies) += 1;
        // Counts log lines, not files: one file may add several.
        for (const auto& line : loaded.lines) mends += line.find("mended") != std::string::npos;

        std::string error;
        auto failure = SaveJson::Failure::None;
        const auto read = SaveJson::DecodeFile(c.text, &error, &failure);
        EXPECT_EQ(Encoded(read), loaded.colony);
        const bool json = !nlohmann::json::parse(c.text, nullptr, false).is_discarded();
        // The second parse throws on bad text; the && lets it run only once the first has
        // succeeded.
        const bool damaged = json && !SaveChecksum::Check(c.text, nlohmann::json::parse(c.text));
        // The earliest stage that stops the reading names the failure: a file cut short is
        // NotJson, and a checksum mismatch is Damaged even where the colony itself could be read.
        EXPECT_EQ(failure, !json        ? SaveJson::Failure::NotJson
                           : damaged    ? SaveJson::Failure::Damaged
                           : read       ? SaveJson::Failure::None
                                        : SaveJson::Failure::NotColony);
    }
    // The table reaches every outcome, so that agreeing means something.
    EXPECT_GT(colonies, 10);
    // Strictly greater, so at least eleven files must be refused; if edits stopped having an
    // effect, both readings could agree on intact saves alone.
    EXPECT_GT(refusals, 10);
    EXPECT_GT(mends, 1);
}

TEST_F(SaveReading, DecodingMatchesTheTreeReadingFileForFile) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        std::string error;
        const auto data = SaveJson::Decode(c.text, &error);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((Reading{Encoded(data), error, log.lines}), TreeDecode(c.text));
    }
}

}  // namespace
