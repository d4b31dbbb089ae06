#include "persist/save_checksum.h"

#include <fmt/format.h>

#include <array>

namespace {

// Eight tables, so that the sum takes eight bytes a step (a full colony is about 128 KB, summed
// on every save and every load): table k gives the sum of a byte followed by k zero bytes.
constexpr std::array<std::array<uint32_t, 256>, 8> MakeTables() {
    std::array<std::array<uint32_t, 256>, 8> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (size_t k = 1; k < 8; ++k)
        for (uint32_t n = 0; n < 256; ++n) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFFu];
    return t;
}

constexpr auto kTables = MakeTables();

uint32_t Load32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

std::string Suffix(uint32_t crc) { return fmt::format(",\"{}\":\"{:08x}\"}}", SaveChecksum::Member, crc); }

}  // namespace

uint32_t SaveChecksum::Crc32(std::string_view bytes) {
    const auto& t = kTables;
    uint32_t c = 0xFFFFFFFFu;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t left = bytes.size();
    for (; left >= 8; left -= 8, p += 8) {
        const uint32_t lo = c ^ Load32(p), hi = Load32(p + 4);
        c = t[7][lo & 0xFFu] ^ t[6][(lo >> 8) & 0xFFu] ^ t[5][(lo >> 16) & 0xFFu] ^ t[4][lo >> 24] ^
            t[3][hi & 0xFFu] ^ t[2][(hi >> 8) & 0xFFu] ^ t[1][(hi >> 16) & 0xFFu] ^ t[0][hi >> 24];
    }
    for (; left > 0; --left, ++p) c = t[0][(c ^ *p) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string SaveChecksum::Seal(const std::string& objectText) { return Seal(std::string(objectText)); }

std::string SaveChecksum::Seal(std::string&& objectText) {
    // Only a non-empty object has a last member to follow.
    if (objectText.size() < 3 || objectText.front() != '{' || objectText.back() != '}') return std::move(objectText);
    objectText.pop_back();
    const uint32_t crc = Crc32(objectText);
    return std::move(objectText) + Suffix(crc);
}

bool SaveChecksum::Check(std::string_view text, const nlohmann::json& parsed, std::string* error) {
    if (!parsed.is_object()) return true;
    const auto it = parsed.find(Member);
    if (it == parsed.end()) return true;
    if (!it->is_string()) return CheckText(text, nullptr, error);
    const std::string_view stored = it->get_ref<const std::string&>();
    return CheckText(text, &stored, error);
}

bool SaveChecksum::CheckText(std::string_view text, const std::string_view* stored, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!stored) return fail("its checksum is not a text");
    // The member is the file's last, in exactly the form the game writes.
    const std::string tail = fmt::format(",\"{}\":\"{}\"}}", Member, *stored);
    if (text.size() < tail.size() || text.substr(text.size() - tail.size()) != tail)
        return fail("its checksum is not the last member");
    const uint32_t crc = Crc32(text.substr(0, text.size() - tail.size()));
    if (*stored != fmt::format("{:08x}", crc))
        return fail(fmt::format("its checksum is {}, but its content gives {:08x} (a file changed by hand is read "
                                "again once its member \"{}\" is removed)",
                                *stored, crc, Member));
    return true;
}
