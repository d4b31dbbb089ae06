#pragma once
// The player's settings, kept in "Settings.json" in the data folder.

#include <optional>
#include <string>

struct Setting {
    bool Music = true;
    bool Sound = true;
    std::string Language = "ENG";
};

struct Settings {
    // The current settings; empty before the first read.
    static std::optional<Setting> Values;

    static void Initialize();  // reads the file only while Values is unset
    static void Read();        // no-op when Values is set; defaults (written at once) when the file is missing
    static void Save();        // writes Values compactly, members in order

    // The language codes in the order the title screen steps through them.
    static constexpr const char* LanguageCodes[] = {"ENG", "RUS", "DEU"};

    static void Reset();  // tests: forget the in-memory settings
};
