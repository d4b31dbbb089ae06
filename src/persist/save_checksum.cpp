#include "persist/save_checksum.h"

#include <fmt/format.h>

#include <array>

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto kTable = MakeTable();

std::string Suffix(uint32_t crc) { return fmt::format(",\"{}\":\"{:08x}\"}}", SaveChecksum::Member, crc); }

}  // namespace

uint32_t SaveChecksum::Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (const unsigned char b : bytes) c = kTable[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string SaveChecksum::Seal(const std::string& objectText) {
    // Only a non-empty object has a last member to follow.
    if (objectText.size() < 3 || objectText.front() != '{' || objectText.back() != '}') return objectText;
    const std::string_view body(objectText.data(), objectText.size() - 1);
    return std::string(body) + Suffix(Crc32(body));
}

bool SaveChecksum::Check(std::string_view text, const nlohmann::json& parsed, std::string* error) {
    if (!parsed.is_object()) return true;
    const auto it = parsed.find(Member);
    if (it == parsed.end()) return true;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!it->is_string()) return fail("its checksum is not a text");
    const std::string& stored = it->get_ref<const std::string&>();
    // The member is the file's last, in exactly the form the game writes.
    const std::string tail = fmt::format(",\"{}\":\"{}\"}}", Member, stored);
    if (text.size() < tail.size() || text.substr(text.size() - tail.size()) != tail)
        return fail("its checksum is not the last member");
    const uint32_t crc = Crc32(text.substr(0, text.size() - tail.size()));
    if (stored != fmt::format("{:08x}", crc))
        return fail(fmt::format("its checksum is {}, but its content gives {:08x} (a file changed by hand is read "
                                "again once its member \"{}\" is removed)",
                                stored, crc, Member));
    return true;
}
