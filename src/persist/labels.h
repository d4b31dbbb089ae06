#pragma once
// Localised texts: the language table of the chosen language and lookups by identifier.

#include <optional>
#include <string>
#include <vector>

struct Label {
    std::string ID;
    std::string VL;  // may hold the placeholders "XX0" and "XX1"
    int ReadCount = 0;
};

struct LangCollection {
    // Made without a file it holds two sample entries; a language file's list replaces them.
    LangCollection();
    std::vector<Label> list;
};

struct Labels {
    // The loaded table; empty before the first lookup or when no table could be loaded.
    static std::optional<LangCollection> Collection;

    // Loads "Lang_" + Settings.Values.Language (English when that fails). When no table could be
    // loaded, lookups answer "?N/A?" without trying again until the next scene starts.
    static void Initialize();
    // A scene starts: a table that could not be loaded is tried once more, at the next lookup.
    static void SceneStarted();
    static std::string Get(const std::string& _ID);
    static std::string Get(const std::string& id, const std::string& replacement0);
    static std::string Get(const std::string& id, const std::string& replacement0, const std::string& replacement1);

    static void Reset();  // tests: forget the loaded table

private:
    static bool failed_;  // no table could be loaded since the scene started
};
