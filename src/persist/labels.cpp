/*
 * Looks up display texts by ID in the table of the language chosen in the settings. The first Get
 * loads the table through Initialize, which falls back to English when the chosen one cannot be
 * used. Collection keeps the result for later lookups, and failed_ keeps a failed load from being
 * repeated until SceneStarted or Reset clears it.
 */
#include "persist/labels.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

#include "persist/helper.h"
#include "persist/logger.h"
#include "persist/settings.h"

std::optional<LangCollection> Labels::Collection;
bool Labels::failed_ = false;

namespace {

// Also serves as a signal: the Get overloads with replacements compare against it and return it
// untouched.
const char* const kNotAvailable = "?N/A?";
const char* const kFallbackLanguage = "ENG";
// The shipped tables are a few tens of kilobytes.
constexpr std::uintmax_t kMaxBytes = 4 * 1024 * 1024;

// A table is all or nothing: an entry of the wrong shape rejects the file, so a damaged
// translation falls back to English instead of showing a patchwork.
std::optional<LangCollection> Parse(const std::string& text, std::string& reason) {
    // With false as the last argument the parser does not throw on bad input but returns a
    // discarded value, tested next.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    const auto list = j.is_object() ? j.find("list") : j.end();
    if (!j.is_object() || list == j.end() || !list->is_array()) {
        reason = "no list of entries";
        return std::nullopt;
    }
    LangCollection table;
    // A new LangCollection already holds the built-in battery entries; they must go, or they would
    // come ahead of the file's own.
    table.list.clear();
    table.list.reserve(list->size());
    for (const auto& e : *list) {
        const auto id = e.is_object() ? e.find("ID") : e.end();
        const auto vl = e.is_object() ? e.find("VL") : e.end();
        if (!e.is_object() || id == e.end() || !id->is_string() || vl == e.end() || !vl->is_string()) {
            // The number of entries accepted so far is the zero-based position of the bad one: the
            // third entry is reported as 2.
            reason = "entry " + std::to_string(table.list.size()) + " lacks a text ID or VL";
            return std::nullopt;
        }
        Label label;
        label.ID = id->get<std::string>();
        label.VL = vl->get<std::string>();
        const auto count = e.find("ReadCount");
        if (count != e.end()) {
            // The library counts unsigned numbers as integers too, so the two kinds are split: an
            // unsigned value is compared as such, as a very large one would not fit int64.
            // 2147483647 passes, while 2147483648 and 1.5 reject the table.
            const bool fits =
                (count->is_number_unsigned() &&
                 count->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}) ||
                (count->is_number_integer() && !count->is_number_unsigned() &&
                 count->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                 count->get<std::int64_t>() <= std::numeric_limits<int>::max());
            if (!fits) {
                reason = "entry '" + label.ID + "' has a ReadCount that is not a 32-bit integer";
                return std::nullopt;
            }
            label.ReadCount = static_cast<int>(count->get<std::int64_t>());
        }
        table.list.push_back(std::move(label));
    }
    return table;
}

std::optional<LangCollection> Load(const std::string& language) {
    const std::string name = "Lang_" + language;
    const auto text = Helper::ReadAssetFile(name, kMaxBytes);
    // ReadAssetFile has already logged why there is no text.
    if (!text) return std::nullopt;
    std::string reason;
    auto table = Parse(*text, reason);
    if (!table) Logger::Error("Labels: " + name + " cannot be loaded: " + reason);
    return table;
}

// The search resumes behind the inserted text, so a replacement that itself contains from is not
// replaced again and the loop ends. from must not be empty, as an empty text is found at every
// position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

}  // namespace

LangCollection::LangCollection()
    : list{{"BATTERY_NAME", "Battery", 0},
           {"BATTERY_DESC",
            "Batteries store electricity. In case of break down, all stored electricity will be lost.", 0}} {}

void Labels::Initialize() {
    Collection.reset();
    // Must come before Values is read for the language.
    Settings::Initialize();
    const std::string language = Settings::Values->Language;
    Collection = Load(language);
    // English is not tried a second time when it was the chosen language.
    if (!Collection && language != kFallbackLanguage) {
        Logger::Error("Labels: using Lang_" + std::string(kFallbackLanguage) + " instead of Lang_" +
                      language);
        Collection = Load(kFallbackLanguage);
    }
    // Every lookup of a scene would otherwise read the files again and log the same failure.
    failed_ = !Collection;
    if (failed_) Logger::Error("Labels: no language table could be loaded; texts show " + std::string(kNotAvailable));
}

// After a failed load, the next Get tries again; a loaded table stays as it is.
void Labels::SceneStarted() { failed_ = false; }

std::string Labels::Get(const std::string& _ID) {
    if (!Collection && !failed_) Initialize();
    // Without a table the failure is logged once, not once per text.
    if (!Collection) return kNotAvailable;
    // The first entry with the ID wins if the table holds duplicates.
    for (Label& label : Collection->list) {
        if (label.ID == _ID) {
            // Stops at the largest int, since counting past it would overflow.
            if (label.ReadCount < std::numeric_limits<int>::max()) ++label.ReadCount;
            return label.VL;
        }
    }
    Logger::Error("Label not found! '" + _ID + "'");
    return kNotAvailable;
}

std::string Labels::Get(const std::string& id, const std::string& replacement0) {
    std::string text = Get(id);
    if (text == kNotAvailable) return text;
    return ReplaceAll(std::move(text), "XX0", replacement0);
}

std::string Labels::Get(const std::string& id, const std::string& replacement0,
                        const std::string& replacement1) {
    std::string text = Get(id);
    if (text == kNotAvailable) return text;
    // "XX0 of XX1" with "3" and "5" becomes "3 of XX1", then "3 of 5".
    return ReplaceAll(ReplaceAll(std::move(text), "XX0", replacement0), "XX1", replacement1);
}

// The next Get loads the table anew, using the language set by then.
void Labels::Reset() {
    Collection.reset();
    failed_ = false;
}
