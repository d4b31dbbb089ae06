#include "persist/settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

#include "persist/helper.h"
#include "persist/logger.h"

std::optional<Setting> Settings::Values;

namespace {

const char* const kFile = "Settings.json";
// The real file is about 50 bytes; anything near this size is not ours.
constexpr std::uintmax_t kMaxBytes = 64 * 1024;

bool IsLanguageCode(const std::string& code) {
    return std::any_of(std::begin(Settings::LanguageCodes), std::end(Settings::LanguageCodes),
                       [&](const char* c) { return code == c; });
}

// Reads a boolean member; a missing one keeps the default, one of another type too (logged,
// and false: the member is damaged).
bool ReadBool(const nlohmann::json& j, const char* name, bool& field) {
    const auto it = j.find(name);
    if (it == j.end()) return true;
    if (it->is_boolean()) {
        field = it->get<bool>();
        return true;
    }
    Logger::Error(std::string("Settings.Read: ") + name + " is not true or false; using the default");
    return false;
}

}  // namespace

void Settings::Initialize() {
    if (!Values) Read();
}

void Settings::Read() {
    if (Values) return;
    const auto text = Helper::ReadDataFile(kFile, kMaxBytes);
    if (text) {
        const auto j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_object()) {
            Setting s;
            bool intact = ReadBool(j, "Music", s.Music);
            intact = ReadBool(j, "Sound", s.Sound) && intact;
            intact = ReadBool(j, "ReducedMotion", s.ReducedMotion) && intact;
            if (const auto size = j.find("TextSize"); size != j.end()) {
                const bool known = size->is_number_integer() &&
                                   std::find(std::begin(TextSizes), std::end(TextSizes), size->get<int>()) != std::end(TextSizes);
                if (known) {
                    s.TextSize = size->get<int>();
                } else {
                    Logger::Error("Settings.Read: unknown TextSize; using 100");
                    intact = false;
                }
            }
            const auto lang = j.find("Language");
            if (lang != j.end()) {
                if (lang->is_string() && IsLanguageCode(lang->get<std::string>())) {
                    s.Language = lang->get<std::string>();
                } else {
                    Logger::Error("Settings.Read: unknown Language; using ENG");
                    intact = false;
                }
            }
            Values = s;
            // A damaged member is mended in the file at once, as a damaged file is.
            if (!intact) Save();
            return;
        }
        // A damaged file would otherwise stay damaged: start from the defaults and mend it now.
        Logger::Error(std::string("Settings.Read: ") + kFile + " is damaged; using the defaults");
    }
    Values = Setting{};
    Save();
}

void Settings::Save() {
    Initialize();  // a save before any read keeps what the file holds
    nlohmann::ordered_json j;
    j["Music"] = Values->Music;
    j["Sound"] = Values->Sound;
    j["Language"] = Values->Language;
    if (Values->ReducedMotion) j["ReducedMotion"] = true;
    if (Values->TextSize != 100) j["TextSize"] = Values->TextSize;
    Helper::WriteDataFile(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), kFile);
}

void Settings::Reset() {
    Values.reset();
}
