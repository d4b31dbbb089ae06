#pragma once
// Number formats as the game's format strings write them: "0", "0.0", "#,#", "+#.#;-#.#;0.0",
// the general format, and composite strings such as "{0:0} x {1}".
// Midpoints round away from zero; the general format prints a float in its shortest form.

#include <string>
#include <string_view>
#include <vector>

namespace Format {

// A float in a custom numeric format string ("0", "0.0", "#,#", "+#.#;-#.#;0.0", ...).
std::string Number(double value, std::string_view format);

// The general format of a 32-bit float: its shortest text that reads back to the same value.
std::string General(float value);

// A composite format: "{0}", "{1:0}" and the like replaced by the arguments, each argument
// formatted with its own format string, or the general format without one.
struct Arg {
    Arg(float v) : number(v), isNumber(true) {}
    Arg(double v) : number(v), isNumber(true) {}
    Arg(int v) : number(v), isNumber(true), isInteger(true) {}
    Arg(std::string s) : text(std::move(s)) {}
    Arg(const char* s) : text(s) {}
    double number = 0;
    std::string text;
    bool isNumber = false;
    bool isInteger = false;
};
std::string Composite(std::string_view format, const std::vector<Arg>& args);

// Unicode-aware upper case of a UTF-8 text (Russian and German titles).
std::string ToUpper(std::string_view utf8);

// Length in UTF-16 code units, as the message box counts characters.
size_t Utf16Length(std::string_view utf8);

}  // namespace Format
