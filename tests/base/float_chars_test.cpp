// The browser build's float conversions against the standard library's on the desktop: the same
// text for every value and format the game writes, the same value and end for every text it reads.

#include "base/float_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Forwards whatever follows the value, so one helper covers the to_chars overloads with no format,
// with a format, and with a format and a precision.
template <typename T, typename... Args>
std::string Std(T value, Args... args) {
    // The longest text these tests can ask for is a negative float with 160 decimals: a sign, 39
    // digits, the point and 160 more make 201 characters.
    char buf[2048];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, args...);
    // to_chars writes no terminating null, so the end comes from the returned pointer.
    return std::string(buf, r.ptr);
}

template <typename T, typename... Args>
std::string Portable(T value, Args... args) {
    char buf[2048];
    const auto r = float_chars::portable::ToChars(buf, buf + sizeof buf, value, args...);
    // An empty errc means success; checking it here shows a failed conversion as such, not just as
    // a differing text.
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

// Floats from every part of the range: a stride through all bit patterns, both signs, plus the
// values next to powers of two (where the shortest text is hardest to find) and the extremes.
std::vector<float> SampleFloats() {
    std::vector<float> out;
    // 0x7f800000 is the bit pattern of infinity, so the walk from 1, the smallest subnormal, meets
    // only positive finite floats, about 53,000 of them.
    for (std::uint64_t bits = 1; bits < 0x7f800000u; bits += 40009) out.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    // 2^-149 is the smallest positive float and 2^127 the largest power of two, so p is never zero
    // or infinite. The step from 2^-149 towards zero puts 0 itself in the list.
    for (int e = -149; e <= 127; ++e) {
        const float p = std::ldexp(1.0f, e);
        for (float v : {p, std::nextafter(p, 0.0f), std::nextafter(p, 1e30f)}) out.push_back(v);
    }
    for (float v : {0.1f, 0.2f, 0.3f, 1.0f / 3, 7.038531e-26f, 100.0f, 1e7f, 123456789.0f, 0.00001f,
                    std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                    std::numeric_limits<float>::denorm_min()})
        out.push_back(v);
    // The size is taken before the loop because the loop appends to the same vector; a live size
    // would make it go on into the negated values.
    const size_t n = out.size();
    for (size_t i = 0; i < n; i += 3) out.push_back(-out[i]);
    return out;
}

std::vector<double> SampleDoubles() {
    std::vector<double> out;
    // The fixed seed gives the same doubles on every run, so a mismatch can be repeated.
    std::mt19937_64 random(15);
    for (int i = 0; i < 60000; ++i) {
        // The mask clears the sign and the lowest exponent bit. The exponent can then never be all
        // ones, so no infinity or NaN comes out; the next line sets the sign from i.
        const double v = std::bit_cast<double>(random() & 0x7fefffffffffffffull);
        if (std::isfinite(v) && v != 0) out.push_back(i % 2 ? v : -v);
    }
    for (int e = -1074; e <= 1023; e += 3) {
        const double p = std::ldexp(1.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)}) out.push_back(v);
    }
    // 9007199254740993 is 2^53 + 1, which no double can hold, so the literal becomes
    // 9007199254740992. 5e-324 and 1.7976931348623157e308 are the ends of the positive range.
    for (double v : {0.1, 1e23, 5e-324, 1.7976931348623157e308, 9007199254740993.0, 2.5, 754.5, 0.125})
        out.push_back(v);
    return out;
}

TEST(FloatChars, ShortestFloatTextsMatchTheStandardLibrary) {
    size_t mismatches = 0;
    for (float v : SampleFloats()) {
        for (auto format : {std::chars_format{}, std::chars_format::scientific, std::chars_format::fixed}) {
            // An empty chars_format stands for the overload without a format, which picks the
            // shorter of fixed and scientific; it is never passed on as a format.
            const std::string want = format == std::chars_format{} ? Std(v) : Std(v, format);
            const std::string got = format == std::chars_format{} ? Portable(v) : Portable(v, format);
            // Every mismatch is counted but only the first ten are printed, so a broken conversion
            // does not flood the log.
            if (got != want && mismatches++ < 10) ADD_FAILURE() << std::bit_cast<std::uint32_t>(v) << ": " << got << " != " << want;
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(FloatChars, ShortestDoubleTextsMatchTheStandardLibrary) {
    size_t mismatches = 0;
    for (double v : SampleDoubles()) {
        for (auto format : {std::chars_format{}, std::chars_format::scientific}) {
            const std::string want = format == std::chars_format{} ? Std(v) : Std(v, format);
            const std::string got = format == std::chars_format{} ? Portable(v) : Portable(v, format);
            if (got != want && mismatches++ < 10) ADD_FAILURE() << v << ": " << got << " != " << want;
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

TEST(FloatChars, TextsWithAPrecisionMatchTheStandardLibrary) {
    size_t mismatches = 0;
    const auto floats = SampleFloats();
    // Five shares no factor with the groups of three in SampleFloats, so the picks still reach the
    // powers of two and both of their neighbours.
    for (size_t i = 0; i < floats.size(); i += 5) {
        const float f = floats[i];
        for (int precision = 9; precision <= 17; precision += 4) {
            if (Portable(f, std::chars_format::general, precision) != Std(f, std::chars_format::general, precision)) ++mismatches;
        }
        // The exact decimal expansion the number formats start from.
        const double d = f;
        // Widening a float to double is exact, and 2^-149 needs 149 decimals, so 160 shows the
        // whole expansion of any float.
        for (int precision : {0, 3, 60, 160}) {
            if (Portable(d, std::chars_format::fixed, precision) != Std(d, std::chars_format::fixed, precision)) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0u);
}

template <typename T>
void ExpectSameReading(const std::string& text) {
    // Both start from the same odd value because from_chars leaves it alone when the text is no
    // number: for "abc" each must still be 42.
    T want = 42, got = 42;
    const auto a = std::from_chars(text.data(), text.data() + text.size(), want);
    const auto b = float_chars::portable::FromChars(text.data(), text.data() + text.size(), got);
    EXPECT_EQ(b.ec, a.ec) << text;
    // Offsets show how much was consumed: 4 characters of "12.5%", and only 1 of "1e+", whose
    // exponent has no digits.
    EXPECT_EQ(b.ptr - text.data(), a.ptr - text.data()) << text;
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << text;
    } else {
        using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
        // Bits are compared because == would accept 0 for -0. NaN is handled apart, as its bits
        // may differ.
        EXPECT_EQ(std::bit_cast<Bits>(got), std::bit_cast<Bits>(want)) << text;
    }
}

TEST(FloatChars, ReadingMatchesTheStandardLibrary) {
    // Each text is read as both types since the limits differ: 1e39 is too large for a float but
    // an ordinary double. "+1" and " 1" must be refused, as from_chars skips neither a plus nor a
    // space.
    const std::vector<std::string> texts = {
        "0", "-0", "1", "0.5", ".5", "5.", "12.5%", "-3.25e2", "1e", "1e+", "1e-3x", "2E10", "+1", " 1", "",
        "-", ".", "abc", "inf", "-Infinity", "infinit", "nan", "NaN(123)", "nan(", "0x1p3", "1e39", "1e-46",
        "1e400", "1e-400", "3.4028235e38", "1.4e-45", "7.038531e-26", "0.1", "123456789012345678901234567890",
        "0.000000000000000000000000000000000000000000001", "00012", "1.5e-320"};
    for (const auto& t : texts) {
        ExpectSameReading<float>(t);
        ExpectSameReading<double>(t);
    }
    // Every shortest text reads back to its value.
    for (float v : SampleFloats()) ExpectSameReading<float>(Std(v));
}

}  // namespace
