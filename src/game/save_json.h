#pragma once
// The save-file form of a colony. Every record is a JSON object whose members are its persisted
// fields, named as the fields and in declaration order; enumerations are numbers, strings are
// never null, floats are written in the shortest form that reads back to the same 32-bit value.
// Reading takes the constructor value for a missing member and ignores unknown members, but
// refuses a document that is not a colony (see FromJson). The message log, the last member, is
// the player's record rather than the colony: a damaged one is dropped with a log line.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SaveData;

struct SaveJson {
    // The colony as a save file holds it: one line of JSON.
    static std::string Encode(const SaveData& data);
    // What one writer keeps between its saves: per building slot, the record's text as last
    // written and the field values it was written from (strings, integers, the bits of floats).
    // Most buildings do not change between two autosaves, and their text depends on nothing else.
    struct Kept {
        std::vector<std::string> fields;
        std::vector<std::string> texts;  // empty: nothing kept
    };
    // The same text as Encode, byte for byte; a building whose fields are all as kept is copied.
    static std::string Encode(const SaveData& data, Kept& kept);
    // The same as a tree, for texts that embed it; Dump gives back Encode's text exactly.
    static nlohmann::ordered_json ToJson(const SaveData& data);
    // Compact one-line text of a tree whose number_float values are 32-bit floats: each is written
    // in the shortest form that a reader parsing doubles turns back into the same float ("0.1",
    // "30000", "1e+20", "-0.0"); NaN is written as 0 and the infinities as the largest finite
    // float, since JSON has no words for them.
    static std::string Dump(const nlohmann::ordered_json& json);

    // A colony read from save-file text, or null with the reason in *error: the text is not JSON
    // ("not valid JSON") or not a colony. The buildings are not yet linked to the catalogue.
    // The text is read once into a flat tree of its own; text that tree does not take (escapes,
    // twice-named members, long numbers, deep nesting, or not JSON) goes through FromJson's tree,
    // so both accept, refuse, mend and log alike.
    static std::unique_ptr<SaveData> Decode(std::string_view text, std::string* error = nullptr);
    // A save file's text: JSON, then its checksum (as SaveChecksum::Check), then a colony (as
    // Decode), read once. Null with what failed in *failure and why in *error.
    enum class Failure { None, NotJson, Damaged, NotColony };
    static std::unique_ptr<SaveData> DecodeFile(std::string_view text, std::string* error, Failure* failure);
    // Refuses members of the wrong type (an integer field needs a 32-bit integer, a float field a
    // number within the float range), lists of the wrong length (Buildings 484, Alerts 8,
    // objectiveStates 4, each ship's slot lists 10), a building whose Index differs from its
    // position, a ship whose Index differs from its number, an alert naming a slot outside the map,
    // and enumeration numbers that name no value.
    static std::unique_ptr<SaveData> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};
