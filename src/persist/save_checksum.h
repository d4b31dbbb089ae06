#pragma once
// The integrity check of a save file: a last member "Checksum" holding the CRC-32 of every byte
// before it. Readers that do not know it ignore it as any unknown member; a file without it (written
// before the check existed, or edited by hand with the member removed) is read as before.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

struct SaveChecksum {
    static constexpr const char* Member = "Checksum";

    // CRC-32 as zlib and PNG compute it.
    static uint32_t Crc32(std::string_view bytes);
    // A one-line JSON object with the member added last: {...,"Checksum":"8 hex digits"}.
    static std::string Seal(const std::string& objectText);
    static std::string Seal(std::string&& objectText);
    // True when the parsed text carries no checksum or carries the one its bytes give; otherwise
    // false with the reason in *error.
    static bool Check(std::string_view text, const nlohmann::json& parsed, std::string* error = nullptr);
    // The same for a reader with a tree of its own, once it has found the member: what it holds,
    // or null when that is not a text.
    static bool CheckText(std::string_view text, const std::string_view* stored, std::string* error = nullptr);
};
