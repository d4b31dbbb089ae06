// The save file's checksum: the member written last, ignored by the colony reader, optional for
// files written before it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "persist/save_checksum.h"
#include "game/save_json.h"
#include "sim/colony.h"

namespace {

using nlohmann::json;

// The text is parsed here as well, and text that is not valid JSON throws before the checksum is
// looked at; each case therefore has to be valid JSON.
bool Check(const std::string& text, std::string* error = nullptr) {
    return SaveChecksum::Check(text, json::parse(text), error);
}

TEST(SaveChecksum, IsTheCrc32OfZlibAndPng) {
    EXPECT_EQ(SaveChecksum::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(SaveChecksum::Crc32(""), 0u);
    // Long, short and off an eight-byte boundary: zlib's sums of the same bytes.
    std::string bytes;
    // 100003 is three more than a multiple of eight, so the sum also has to handle a tail.
    for (int i = 0; i < 100003; ++i) bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
    EXPECT_EQ(SaveChecksum::Crc32(bytes), 0xe21f0654u);
    EXPECT_EQ(SaveChecksum::Crc32(std::string_view(bytes).substr(0, 5)), 0x70465366u);
    EXPECT_EQ(SaveChecksum::Crc32(std::string_view(bytes).substr(3, 17)), 0xba590784u);
}

// The sum one bit at a time, as the polynomial defines it.
uint32_t BitwiseCrc32(std::string_view bytes) {
    // Starting from all ones and inverting at the end gives 0 for no bytes, as the check for ""
    // expects.
    uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // Without the cast a byte from 0x80 up could be sign-extended and disturb the upper 24
        // bits.
        c ^= static_cast<unsigned char>(byte);
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

TEST(SaveChecksum, EveryLengthAndStartGivesTheBitwiseSum) {
    // Across the lengths where the sum changes how many bytes it takes a step (8, 16, 64), and
    // from every start within 16 bytes.
    std::string bytes;
    // The i >> 3 part keeps the bytes from repeating every 256, so a sum that takes a block from
    // the wrong place is more likely to differ.
    for (int i = 0; i < 700; ++i) bytes.push_back(static_cast<char>((i * 131 + 7) ^ (i >> 3)));
    for (size_t start = 0; start < 16; ++start)
        for (size_t length = 0; start + length <= 600; ++length) {
            const std::string_view part = std::string_view(bytes).substr(start, length);
            ASSERT_EQ(SaveChecksum::Crc32(part), BitwiseCrc32(part)) << "start " << start << ", length " << length;
        }
}

TEST(SaveChecksum, SealedTextIsTheObjectWithItsChecksumLast) {
    const std::string sealed = SaveChecksum::Seal(R"({"a":1})");
    // The sum covers the object without its closing brace, here the six characters {"a":1, and is
    // written as eight lower-case hex digits.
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
    // Position 5 is the 1 after "a":, so the text stays valid JSON and just the sum can tell the
    // change.
    changed[5] = '7';
    // A text without a checksum passes, whatever its outer shape. Once the member is there its
    // exact form counts: the upper-case row carries the digits of the right sum and is still
    // refused.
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
        // The reason is filled in exactly when the check fails.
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
    // Encoding the decoded colony again must give the text from before sealing, so the extra
    // member neither changes a value nor is carried along.
    EXPECT_EQ(SaveJson::Encode(*read), plain);
}

}  // namespace
