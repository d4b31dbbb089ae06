// The shipped language tables.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <set>

#include "persist/helper.h"
#include "rules/building_data.h"
#include "rules/enums.h"

namespace {

// Gives the pairs of ID and text in file order, which the order check below depends on. A missing
// file, broken JSON or a missing member throws and fails the test that asked for them.
std::vector<std::pair<std::string, std::string>> Entries(const std::string& code) {
    std::ifstream in(std::filesystem::path(REGOLITH_SOURCE_ASSETS) / "text" / ("Lang_" + code + ".json"));
    const auto j = nlohmann::json::parse(in);
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : j.at("list")) {
        // Labels counts on from the number in the file, so a shipped table has to start at zero.
        EXPECT_EQ(e.at("ReadCount").get<int>(), 0);
        out.emplace_back(e.at("ID").get<std::string>(), e.at("VL").get<std::string>());
    }
    return out;
}

std::vector<std::string> Ids(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::string> ids;
    for (const auto& [id, vl] : entries) ids.push_back(id);
    return ids;
}

TEST(LangFiles, SameIdsInTheSameOrderAndNoEmptyText) {
    const auto english = Ids(Entries("ENG"));
    // A set drops repeats, so it comes out smaller if an ID occurs twice. A lookup answers with
    // the first match, and the second text would not be shown.
    EXPECT_EQ(std::set<std::string>(english.begin(), english.end()).size(), english.size()) << "duplicate id";
    for (const char* code : {"ENG", "RUS", "DEU"}) {
        SCOPED_TRACE(code);
        const auto entries = Entries(code);
        EXPECT_EQ(Ids(entries), english);
        for (const auto& [id, vl] : entries) EXPECT_FALSE(vl.empty()) << id;
    }
}

// The German texts address the player as "Sie" throughout, never "du".
TEST(LangFiles, GermanAddressesThePlayerFormallyEverywhere) {
    const std::set<std::string> informal = {"du", "dich", "dir", "dein", "deine", "deinen", "deinem",
                                            "deiner", "deines", "Deine", "Dein"};
    for (const auto& [id, vl] : Entries("DEU")) {
        std::string word;
        // The added space ends the last word, which would otherwise not be compared. The cast is
        // needed because isalpha is undefined for negative values, and the bytes of an umlaut are
        // negative where char is signed.
        for (const char c : vl + " ") {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                word += c;
                continue;
            }
            EXPECT_FALSE(informal.count(word)) << id << ": \"" << word << "\" in " << vl;
            word.clear();
        }
    }
}

TEST(LangFiles, HoldTheNamesTheCoreAsksFor) {
    const auto ids = Ids(Entries("ENG"));
    const std::set<std::string> have(ids.begin(), ids.end());
    std::vector<std::string> wanted = {"NOT_ENOUGH_CPU",      "NOT_ENOUGH_WORKERS", "NOT_ENOUGH_OXYGEN",
                                       "NOT_ENOUGH_CONCRETE", "NOT_ENOUGH_TOOLS",   "NOT_ENOUGH_FUEL",
                                       "NOT_ENOUGH_RESOURCE", "NOT_ENOUGH_XX0"};
    for (const auto& row : BuildingDatas::list()) {
        wanted.push_back(row->ID + "_NAME");
        wanted.push_back(row->ID + "_DESC");
    }
    for (const auto& r : Enums::Values<Enums::Resource>())
        if (r.value != Enums::Resource::None && r.value != Enums::Resource::All) wanted.emplace_back(r.name);
    // Eight messages, a name and a description for each of 31 buildings, and 16 resources. Without
    // this count an empty building or resource list would let the loop below pass with little
    // checked. A new building raises the middle number by two.
    EXPECT_EQ(wanted.size(), 8u + 62u + 16u);
    for (const auto& id : wanted) EXPECT_TRUE(have.count(id)) << id;
}

}  // namespace
