#pragma once
// Float and double to and from text, as std::to_chars and std::from_chars do it. The browser
// build's C++ library has no floating-point versions of them, so there the portable versions
// below stand in: they are built on the C library's correctly rounded printf and strtod, and a
// test holds them to the standard library's results on the desktop. Header only, so the core
// and the engine can both use it without linking each other.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace float_chars {

namespace portable {

namespace detail {

template <typename T>
T ReadBack(const char* text) {
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

// The significant digits of a round-tripping text and the decimal exponent of its first digit.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

inline Digits Split(const char* sci) {
    Digits d;
    const char* p = sci;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    if (*p == 'e') d.exponent = std::atoi(p + 1);
    return d;
}

inline std::string Scientific(const Digits& d) {
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    const int a = std::abs(d.exponent);
    out += d.exponent < 0 ? "e-" : "e+";
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
}

// An integer wider than its shortest digits is written out exactly, as the standard library does.
inline std::string Fixed(const Digits& d, double value) {
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent + 1 > n) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", value);
        return buf;
    }
    if (d.exponent < 0) {
        out += "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    } else if (d.exponent + 1 == n) {
        out += d.digits;
    } else {
        out += d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." +
               d.digits.substr(static_cast<size_t>(d.exponent + 1));
    }
    return out;
}

// The digits one unit up or down in the last place (a carry may add a digit).
inline Digits Step(Digits d, int delta) {
    int i = static_cast<int>(d.digits.size()) - 1;
    if (delta > 0) {
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exponent;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    } else {
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '0') d.digits[static_cast<size_t>(i--)] = '9';
        if (i < 0) return {};
        --d.digits[static_cast<size_t>(i)];
        if (d.digits[0] == '0') {
            if (d.digits.size() == 1) return {};
            d.digits.erase(d.digits.begin());
            d.digits += '9';
            --d.exponent;
        }
    }
    return d;
}

// The shortest digits that read back as value; of several, the nearest to it.
template <typename T>
Digits Shortest(T value) {
    constexpr int kMaxPrecision = std::is_same_v<T, float> ? 8 : 16;
    char buf[64];
    for (int p = 0; p < kMaxPrecision; ++p) {
        std::snprintf(buf, sizeof buf, "%.*e", p, static_cast<double>(value));
        if (ReadBack<T>(buf) == value) return Split(buf);
        // Next to a power of two the values that round to it reach further up than down, so a
        // neighbour of the nearest text can read back when the nearest does not.
        const Digits nearest = Split(buf);
        for (int delta : {1, -1}) {
            const Digits other = Step(nearest, delta);
            if (other.digits.empty() || other.digits.size() != nearest.digits.size()) continue;
            if (ReadBack<T>(Scientific(other).c_str()) == value) return other;
        }
    }
    std::snprintf(buf, sizeof buf, "%.*e", kMaxPrecision, static_cast<double>(value));
    return Split(buf);
}

inline std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <typename T>
bool Special(T value, std::string& out) {
    if (std::isnan(value)) {
        out = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        out = value < 0 ? "-inf" : "inf";
    } else if (value == 0) {
        out = std::signbit(value) ? "-0" : "0";
    } else {
        return false;
    }
    return true;
}

}  // namespace detail

// Shortest round-trip text; with a format, only in that format (fixed, scientific or general).
template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value,
                             std::chars_format format = std::chars_format{}) {
    static_assert(std::is_floating_point_v<T>);
    std::string text;
    if (detail::Special(value, text)) {
        if (format == std::chars_format::scientific && text.back() == '0') text += "e+00";
        return detail::Put(first, last, text);
    }
    const detail::Digits d = detail::Shortest(value);
    const std::string sci = detail::Scientific(d);
    if (format == std::chars_format::scientific) return detail::Put(first, last, sci);
    const std::string fixed = detail::Fixed(d, static_cast<double>(value));
    if (format == std::chars_format::fixed) return detail::Put(first, last, fixed);
    if (format == std::chars_format::general) {
        // As printf's %g: fixed when the exponent is from -4 up to below the precision.
        const int precision = std::max(static_cast<int>(d.digits.size()), 6);
        return detail::Put(first, last, d.exponent >= -4 && d.exponent < precision ? fixed : sci);
    }
    return detail::Put(first, last, fixed.size() <= sci.size() ? fixed : sci);
}

// With a precision: exactly printf's %.*f, %.*e and %.*g.
template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value, std::chars_format format, int precision) {
    static_assert(std::is_floating_point_v<T>);
    if (precision < 0) precision = 6;
    std::string text;
    if (std::isnan(value) || std::isinf(value)) {
        detail::Special(value, text);
        return detail::Put(first, last, text);
    }
    const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                       : format == std::chars_format::scientific ? "%.*e"
                                                                 : "%.*g";
    const int n = std::snprintf(nullptr, 0, pattern, precision, static_cast<double>(value));
    text.resize(static_cast<size_t>(n) + 1);
    std::snprintf(text.data(), text.size(), pattern, precision, static_cast<double>(value));
    text.pop_back();
    return detail::Put(first, last, text);
}

// Plain decimal or scientific text (no leading '+', spaces or hex), "inf", "infinity" and "nan"
// in any case; the longest such start of [first, last) is read. Out of range leaves value alone.
template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    static_assert(std::is_floating_point_v<T>);
    const char* p = first;
    bool negative = false;
    if (p != last && *p == '-') {
        negative = true;
        ++p;
    }
    auto matches = [&](const char* word) {
        const size_t n = std::strlen(word);
        if (static_cast<size_t>(last - p) < n) return false;
        for (size_t i = 0; i < n; ++i)
            if ((p[i] | 0x20) != word[i]) return false;
        return true;
    };
    if (matches("inf")) {
        p += matches("infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {p, std::errc()};
    }
    if (matches("nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        value = negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
        return {p, std::errc()};
    }
    auto isDigit = [&](const char* q) { return q != last && *q >= '0' && *q <= '9'; };
    bool anyDigit = false, nonZero = false;
    const char* q = p;
    for (; isDigit(q); ++q) {
        anyDigit = true;
        nonZero |= *q != '0';
    }
    if (q != last && *q == '.') {
        ++q;
        for (; isDigit(q); ++q) {
            anyDigit = true;
            nonZero |= *q != '0';
        }
    }
    if (!anyDigit) return {first, std::errc::invalid_argument};
    if (q != last && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        if (isDigit(e)) {
            while (isDigit(e)) ++e;
            q = e;
        }
    }
    const std::string text(first, q);
    const T parsed = detail::ReadBack<T>(text.c_str());
    if (std::isinf(parsed) || (parsed == 0 && nonZero)) return {q, std::errc::result_out_of_range};
    value = parsed;
    return {q, std::errc()};
}

}  // namespace portable

#if defined(__EMSCRIPTEN__)
using portable::FromChars;
using portable::ToChars;
#else
template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value) {
    return std::to_chars(first, last, value);
}
template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value, std::chars_format format) {
    return std::to_chars(first, last, value, format);
}
template <typename T>
std::to_chars_result ToChars(char* first, char* last, T value, std::chars_format format, int precision) {
    return std::to_chars(first, last, value, format, precision);
}
template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    return std::from_chars(first, last, value);
}
#endif

}  // namespace float_chars
