#pragma once
// The player's settings, kept in "Settings.json" in the data folder.

#include <optional>
#include <string>

struct Setting {
    bool Music = true;
    bool Sound = true;
    std::string Language = "ENG";
    bool ReducedMotion = false;  // flashes and pulses hold still
    int TextSize = 100;  // per cent of every label's font size: one of TextSizes

    bool operator==(const Setting&) const = default;
};

struct Settings {
    // The current settings; empty before the first read.
    static std::optional<Setting> Values;

    static void Initialize();  // reads the file only while Values is unset
    // No-op when Values is set. A missing, unreadable or damaged file (not a JSON object, or over
    // 64 KiB) gives the defaults, written at once. Missing members, members of the wrong type and an
    // unknown Language or TextSize take their defaults; other members are ignored.
    static void Read();
    // Writes Values compactly, members in order (reads the file first if need be). Members added
    // after the first three are written only when they are not their default, so a file of the
    // defaults stays the one older versions wrote and read.
    static void Save();

    // The language codes in the order the title screen steps through them.
    static constexpr const char* LanguageCodes[] = {"ENG", "RUS", "DEU"};
    // The text sizes, in per cent, in the order the settings panel steps through them.
    static constexpr int TextSizes[] = {100, 125, 150};

    static void Reset();  // tests: forget the in-memory settings
};
