#include "persist/save_checksum.h"

#include <fmt/format.h>

#include <array>

#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#include <immintrin.h>
#define REGOLITH_CRC_FOLDING 1
#endif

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

uint32_t TableCrc(uint32_t c, const unsigned char* p, size_t left) {
    const auto& t = kTables;
    for (; left >= 8; left -= 8, p += 8) {
        const uint32_t lo = c ^ Load32(p), hi = Load32(p + 4);
        c = t[7][lo & 0xFFu] ^ t[6][(lo >> 8) & 0xFFu] ^ t[5][(lo >> 16) & 0xFFu] ^ t[4][lo >> 24] ^
            t[3][hi & 0xFFu] ^ t[2][(hi >> 8) & 0xFFu] ^ t[1][(hi >> 16) & 0xFFu] ^ t[0][hi >> 24];
    }
    for (; left > 0; --left, ++p) c = t[0][(c ^ *p) & 0xFFu] ^ (c >> 8);
    return c;
}

#ifdef REGOLITH_CRC_FOLDING
// The same sum sixteen bytes a step by carry-less multiplication, where the processor has it:
// four lanes of 128 bits are folded forward over the text, then into one, then reduced to the
// 32-bit remainder (Barrett). The constants are powers of x modulo the polynomial, bit-reflected.
// Takes 64 bytes or more, a multiple of 16.
[[gnu::target("pclmul,sse2")]] inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

[[gnu::target("pclmul,sse2")]] inline __m128i Load128(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

[[gnu::target("pclmul,sse2")]] uint32_t FoldedCrc(uint32_t crc, const unsigned char* p, size_t n) {
    const __m128i k1k2 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x163cd6124);
    const __m128i poly = _mm_set_epi64x(0x1f7011641, 0x1db710641);  // its quotient, the polynomial
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);
    __m128i x1 = _mm_xor_si128(Load128(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load128(p + 16), x3 = Load128(p + 32), x4 = Load128(p + 48);
    p += 64;
    n -= 64;
    for (; n >= 64; n -= 64, p += 64) {
        x1 = Fold(x1, k1k2, Load128(p));
        x2 = Fold(x2, k1k2, Load128(p + 16));
        x3 = Fold(x3, k1k2, Load128(p + 32));
        x4 = Fold(x4, k1k2, Load128(p + 48));
    }
    x1 = Fold(Fold(Fold(x1, k3k4, x2), k3k4, x3), k3k4, x4);
    for (; n >= 16; n -= 16, p += 16) x1 = Fold(x1, k3k4, Load128(p));
    // 128 bits to 64, then to 32 with 32 zero bits appended, then the remainder.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4), _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00));
    __m128i q = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10);
    q = _mm_clmulepi64_si128(_mm_and_si128(q, low32), poly, 0x00);
    x1 = _mm_xor_si128(x1, q);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(x1, 4)));
}

bool CanFold() {
    static const bool can = __builtin_cpu_supports("pclmul");
    return can;
}
#endif

std::string Suffix(uint32_t crc) { return fmt::format(",\"{}\":\"{:08x}\"}}", SaveChecksum::Member, crc); }

}  // namespace

uint32_t SaveChecksum::Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t left = bytes.size();
#ifdef REGOLITH_CRC_FOLDING
    if (left >= 64 && CanFold()) {
        const size_t folded = left & ~size_t{15};
        c = FoldedCrc(c, p, folded);
        p += folded;
        left -= folded;
    }
#endif
    return TableCrc(c, p, left) ^ 0xFFFFFFFFu;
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
