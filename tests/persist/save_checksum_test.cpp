// The save file's checksum: the member written last, ignored by the colony reader, optional for
// files written before it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "persist/save_checksum.h"
#include "game/save_json.h"
#include "sim/colony.h"

namespace {

using nlohmann::json;

bool Check(const std::string& text, std::string* error = nullptr) {
    return SaveChecksum::Check(text, json::parse(text), error);
}

TEST(SaveChecksum, IsTheCrc32OfZlibAndPng) {
    EXPECT_EQ(SaveChecksum::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(SaveChecksum::Crc32(""), 0u);
    // Long, short and off an eight-byte boundary: zlib's sums of the same bytes.
    std::string bytes;
    for (int i = 0; i < 100003; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
    EXPECT_EQ(SaveChecksum::Crc32(bytes), 0xe21f0654u);
    EXPECT_EQ(SaveChecksum::Crc32(std::string_view(bytes).substr(0, 5)), 0x70465366u);
    EXPECT_EQ(SaveChecksum::Crc32(std::string_view(bytes).substr(3, 17)), 0xba590784u);
}

TEST(SaveChecksum, SealedTextIsTheObjectWithItsChecksumLast) {
    const std::string sealed = SaveChecksum::Seal(R"({"a":1})");
    EXPECT_EQ(sealed, R"({"a":1,"Checksum":")" + fmt::format("{:08x}", SaveChecksum::Crc32(R"({"a":1)")) + "\"}");
    EXPECT_TRUE(Check(sealed));
    EXPECT_EQ(SaveChecksum::Seal("{}"), "{}") << "an empty object has no member to follow";
}

TEST(SaveChecksum, WhatPassesAndWhatIsRefused) {
    const std::string sealed = SaveChecksum::Seal(R"({"a":1,"b":[2,3]})");
    struct Case {
        const char* name;
        std::string text;
        bool passes;
    };
    std::string changed = sealed;
    changed[5] = '7';
    const Case cases[] = {
        {"sealed", sealed, true},
        {"no checksum (an older file)", R"({"a":1,"b":[2,3]})", true},
        {"not an object", "[1,2]", true},
        {"a value changed", changed, false},
        {"the checksum is not a text", R"({"a":1,"Checksum":12})", false},
        {"the checksum is not last", R"({"Checksum":"00000000","a":1})", false},
        {"spaces the game never writes", R"({"a":1, "Checksum":"00000000"})", false},
        {"upper-case digits", R"({"a":1,"Checksum":")" + fmt::format("{:08X}", SaveChecksum::Crc32(R"({"a":1)")) + "\"}",
         false},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(Check(c.text, &error), c.passes) << c.name;
        EXPECT_EQ(error.empty(), c.passes) << c.name << ": " << error;
    }
}

TEST(SaveChecksum, TheColonyReaderIgnoresIt) {
    Colony colony{1};
    colony.StartNew();
    colony.data.credit = 1234.5f;
    const std::string plain = SaveJson::Encode(colony.data);
    const auto read = SaveJson::Decode(SaveChecksum::Seal(plain));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(SaveJson::Encode(*read), plain);
}

}  // namespace
