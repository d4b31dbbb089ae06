#pragma once
// Number formats as the game's format strings write them: "0", "0.0", "#,#", "+#.#;-#.#;0.0",
// the general format, and composite strings such as "{0:0} x {1}".
// Midpoints round away from zero; the general format prints a float in its shortest form.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/float_chars.h"

namespace Format {

// A number in a custom numeric format string ("0", "0.0", "#,#", "+#.#;-#.#;0.0", ...): digit
// placeholders '0' and '#', the point, ',' for grouping (or scaling by 1000 just before the point),
// '%', quoted or backslash-escaped literals and up to three sections (positive;negative;zero). A value that
// rounds to zero in its section takes the zero section. Exponent notation is not supported.
std::string Number(double value, std::string_view format);

// The general format: the shortest text that reads back to the same value (of that type).
// Values from 1e-5 up to 1e15 come out plainly ("0.1", "15000"), others with an exponent ("1E+20").
std::string General(float value);
std::string General(double value);

// A composite format: "{0}", "{1:0}" and the like replaced by the arguments, each argument
// formatted with its own format string, or the general format without one.
struct Arg {
    Arg(float v) : number(v), isNumber(true) {}
    Arg(double v) : number(v), isNumber(true), isDouble(true) {}
    Arg(int v) : number(v), isNumber(true), isInteger(true) {}
    Arg(std::string s) : text(std::move(s)) {}
    Arg(const char* s) : text(s) {}
    double number = 0;
    std::string text;
    bool isNumber = false;
    bool isInteger = false;
    bool isDouble = false;  // the general format then prints double precision
};
std::string Composite(std::string_view format, const std::vector<Arg>& args);

// Unicode-aware upper case of a UTF-8 text (Russian and German titles).
std::string ToUpper(std::string_view utf8);

// Length in UTF-16 code units, as the message box counts characters.
size_t Utf16Length(std::string_view utf8);

// The whole text read as a number of that type in plain decimal ("12", "-3", "0.5"); nothing for
// an empty text, trailing characters or a value out of range.
template <typename T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = [&] {
        if constexpr (std::is_floating_point_v<T>) {
            return float_chars::FromChars(text.data(), end, value);
        } else {
            return std::from_chars(text.data(), end, value);
        }
    }();
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace Format
