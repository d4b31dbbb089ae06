/*
 * Turns numbers into text, by a custom pattern or in the shortest general form, and fills
 * composite strings with the results. Number splits its pattern into sections and expands the
 * value to exact decimal digits; Scan then measures the chosen section, Round cuts the digits to
 * that layout and Render writes them among the literals. Scan and Render both read a section
 * through Walk, so the placeholders counted in one pass are the ones filled in the next. Composite
 * parses the items, formats their arguments and pads by Utf16Length. The functions share no state
 * beyond their arguments and results.
 */
#include "persist/format.h"

#include <utf8proc.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "base/float_chars.h"

namespace Format {
namespace {

// A value as exact decimal digits: digits[0, point) is the whole part, the rest the fraction.
struct Decimal {
    // 12.5 is held as "125" with point 2, and 0.375 as "0375" with point 1: the printed leading
    // zero stays until Round strips it.
    std::string digits;
    long point = 0;
};

// Every finite double is a finite binary fraction, so printing it with as many decimals as it has
// binary fraction digits gives its exact decimal value; midpoints are then decided exactly.
Decimal ExactDecimal(double a) {
    int exp = 0;
    const double m = std::frexp(a, &exp);
    // A double has 53 significant bits, so scaling by 2^53 gives a whole number and the cast loses
    // nothing; the value is mantissa * 2^e2. Stripping the low zero bits leaves the true count of
    // fraction bits: 0.375 becomes 3 * 2^-3 and is printed with 3 decimals.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    long e2 = exp - 53L;
    while (mantissa != 0 && (mantissa & 1u) == 0) {
        mantissa >>= 1;
        ++e2;
    }
    const int precision = (mantissa == 0 || e2 >= 0) ? 0 : static_cast<int>(-e2);
    // The largest double has 309 whole digits and the smallest subnormal needs 1074 decimals, so
    // both extremes fit.
    char buf[2048];
    const auto res = float_chars::ToChars(buf, buf + sizeof buf, a, std::chars_format::fixed, precision);
    Decimal d;
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t dot = text.find('.');
    d.digits = std::string(text.substr(0, dot));
    d.point = static_cast<long>(d.digits.size());
    if (dot != std::string_view::npos) d.digits += text.substr(dot + 1);
    return d;
}

// One section of a custom format, scanned for its placeholders.
struct Layout {
    int intPlaceholders = 0;
    int minInt = 0;  // from the first '0' before the point up to the point
    int fracPlaceholders = 0;
    int minFrac = 0;  // up to the last '0' after the point
    bool grouping = false;
    int scaleCommas = 0;  // each divides by 1000
    int percents = 0;     // each multiplies by 100
};

// Calls f(kind, text) for each piece: kind is the placeholder/symbol char, or 0 for literal text.
template <typename F>
void Walk(std::string_view s, F&& f) {
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\'' || c == '"') {
            const size_t end = s.find(c, i + 1);
            // An unclosed quote makes the rest of the section literal.
            const size_t stop = end == std::string_view::npos ? s.size() : end;
            f('\0', s.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (c == '\\') {
            if (i + 1 < s.size()) f('\0', s.substr(++i, 1));
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
            f(c, s.substr(i, 1));
        } else {
            f('\0', s.substr(i, 1));
        }
    }
}

// Splits at semicolons outside quotes and escapes, by the same quoting rules as Walk, so "0';'0"
// stays one section. The result has at least one element, possibly empty, which lets Number read
// section 0 without a check.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const size_t end = format.find(c, i + 1);
            i = end == std::string_view::npos ? format.size() : end;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            out.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(format.substr(std::min(start, format.size())));
    return out;
}

// What a comma means depends on what follows it, so commas wait in pendingCommas. A further
// whole-part placeholder turns them into grouping ("#,#"); the point or the end of the section
// turns them into scaling ("0,," divides by a million). "0,0," does both.
Layout Scan(std::string_view section) {
    Layout l;
    bool afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;
    Walk(section, [&](char kind, std::string_view) {
        switch (kind) {
            case '0':
            case '#':
                if (afterPoint) {
                    ++l.fracPlaceholders;
                    // Overwritten at each '0', so it ends at the last one: "0.0#" gives minFrac 1
                    // with two placeholders, and "0.#0" gives 2.
                    if (kind == '0') l.minFrac = l.fracPlaceholders;
                } else {
                    if (pendingCommas > 0) l.grouping = true;
                    pendingCommas = 0;
                    if (kind == '0' && firstZero < 0) firstZero = l.intPlaceholders;
                    ++l.intPlaceholders;
                }
                break;
            case ',':
                if (!afterPoint && l.intPlaceholders > 0) ++pendingCommas;
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    l.scaleCommas += pendingCommas;
                    pendingCommas = 0;
                }
                break;
            case '%':
                ++l.percents;
                break;
            default:
                break;
        }
    });
    l.scaleCommas += pendingCommas;
    // Placeholders after the first '0' count as well: "#0" needs one digit, "0#" needs two.
    l.minInt = firstZero < 0 ? 0 : l.intPlaceholders - firstZero;
    return l;
}

struct Rounded {
    std::string whole;  // no leading zeros; empty for a zero whole part
    std::string frac;   // trailing zeros trimmed down to minFrac
    // Judged after scaling and rounding, so 0.04 under "0.0" counts as zero; Number relies on this
    // to choose the section and drop the sign.
    bool zero = true;
};

Rounded Round(const Decimal& exact, const Layout& l) {
    std::string d = exact.digits;
    // Percent signs and scaling commas only move the point, so the digits stay exact. For 1234567
    // under "0,,.0" the point goes from 7 to 1, two digits are kept, and the result is 1.2.
    long point = exact.point + 2L * l.percents - 3L * l.scaleCommas;
    // A point left of the digits needs real zeros: 5 under "0," has point -2 and becomes "005"
    // with point 0.
    if (point < 0) {
        d.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    const size_t keep = static_cast<size_t>(point) + static_cast<size_t>(l.fracPlaceholders);
    // Guarantees that d[keep], the digit that decides the rounding, exists.
    if (d.size() < keep + 1) d.append(keep + 1 - d.size(), '0');
    const bool up = d[keep] >= '5';  // exact digits: '5' and above is at or past the midpoint
    d.resize(keep);
    if (up) {
        // The carry runs left through the nines. If it passes the first digit, a new one is put in
        // front and the point moves with it: 9.96 under "0.0" keeps "99", which becomes "100" with
        // point 2, so 10.0.
        size_t i = keep;
        while (i > 0 && d[i - 1] == '9') d[--i] = '0';
        if (i == 0) {
            d.insert(d.begin(), '1');
            ++point;
        } else {
            ++d[i - 1];
        }
    }
    Rounded r;
    r.whole = d.substr(0, static_cast<size_t>(point));
    // For an all-zero whole part the search returns npos, and the min turns that into erasing
    // everything.
    r.whole.erase(0, std::min(r.whole.find_first_not_of('0'), r.whole.size()));
    r.frac = d.substr(static_cast<size_t>(point));
    r.zero = r.whole.empty() && r.frac.find_first_not_of('0') == std::string::npos;
    while (static_cast<int>(r.frac.size()) > l.minFrac && r.frac.back() == '0') r.frac.pop_back();
    return r;
}

// Digits are matched to placeholders from the point leftwards, while the text is written left to
// right. The first placeholder also takes the digits that have no placeholder of their own, so
// 1234 under "0-00" gives "12-34".
std::string Render(std::string_view section, const Layout& l, const Rounded& r) {
    const int have = static_cast<int>(r.whole.size());
    const int shown = std::max(have, l.minInt);
    const std::string whole = std::string(static_cast<size_t>(shown - have), '0') + r.whole;
    std::string out;
    // Writes the whole-part digit that stands pos places left of the point.
    auto digit = [&](int pos) {
        out += whole[static_cast<size_t>(shown - 1 - pos)];
        // A separator follows a digit with a multiple of three digits still to come, wherever the
        // comma stood in the pattern: "#,#" turns 1234567 into "1,234,567".
        if (l.grouping && pos > 0 && pos % 3 == 0) out += ',';
    };
    int placeholder = 0;  // whole-part placeholders written so far
    int fracIndex = 0;
    bool afterPoint = false;
    Walk(section, [&](char kind, std::string_view text) {
        switch (kind) {
            case '0':
            case '#':
                if (afterPoint) {
                    if (fracIndex < static_cast<int>(r.frac.size()))
                        out += r.frac[static_cast<size_t>(fracIndex)];
                    ++fracIndex;
                    break;
                }
                {
                    const int pos = l.intPlaceholders - 1 - placeholder;
                    if (placeholder == 0)
                        for (int p = shown - 1; p > pos; --p) digit(p);  // digits beyond the placeholders
                    // A placeholder further left than the number reaches writes nothing; zeros
                    // demanded by '0' are already in whole.
                    if (pos < shown) digit(pos);
                    ++placeholder;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    // With no placeholder before the point, the whole part is written here: 12.5
                    // under ".0" gives "12.5", and 0.5 gives ".5".
                    if (l.intPlaceholders == 0)
                        for (int p = shown - 1; p >= 0; --p) digit(p);
                    // The point disappears with an empty fraction, so 5 under "0.#" is "5".
                    if (!r.frac.empty()) out += '.';
                }
                break;
            case ',':
                break;
            case '%':
                out += '%';
                break;
            default:
                out += text;
                break;
        }
    });
    return out;
}

// Shortest round-trip digits laid out plainly, or with an exponent for very large or small values.
std::string Layout10(std::string_view sci) {
    std::string out;
    if (!sci.empty() && sci[0] == '-') {
        out = "-";
        sci.remove_prefix(1);
    }
    const size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exp = 0;
    // from_chars refuses a leading plus, so it is stepped over.
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp);
    const int n = static_cast<int>(digits.size());
    // exp is the power of ten of the first digit. 1e20 gives "1E+20" and 1e-6 gives "1E-06", the
    // exponent being padded to two digits.
    if (exp >= 15 || exp < -5) {
        out += digits.substr(0, 1);
        if (n > 1) out += "." + digits.substr(1);
        const int a = std::abs(exp);
        out += exp < 0 ? "E-" : "E+";
        out += (a < 10 ? "0" : "") + std::to_string(a);
    } else if (exp < 0) {
        // 0.00001 has exp -5, so four zeros go between the point and the digit.
        out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
    } else if (exp + 1 >= n) {
        // The digits end at or before the point: 15000 is "15" with exp 4 and gets three zeros.
        out += digits + std::string(static_cast<size_t>(exp + 1 - n), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(exp + 1)) + "." +
               digits.substr(static_cast<size_t>(exp + 1));
    }
    return out;
}

template <typename T>
std::string Shortest(T value) {
    // These values are handled first because Layout10 needs digits and an exponent to parse.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buf[64];
    const auto res = float_chars::ToChars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return Layout10(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

}  // namespace

std::string Number(double value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const auto sections = Sections(format);
    // A missing or empty section falls back to the first one.
    auto find = [&](size_t k) { return k < sections.size() && !sections[k].empty() ? k : 0; };
    // Negative zero compares equal to 0 and so takes the zero section too.
    size_t index = value == 0 ? find(2) : value < 0 ? find(1) : 0;
    const Decimal exact = ExactDecimal(std::fabs(value));
    for (;;) {
        const Layout layout = Scan(sections[index]);
        const Rounded rounded = Round(exact, layout);
        // Runs at most twice: after the switch, index equals find(2). Rounding starts again from
        // the exact digits, because the new section may keep more decimals: -0.4 under "0.0;(0)"
        // rounds to zero in the second section, returns to the first and gives "-0.4".
        if (rounded.zero && find(2) != index) {
            index = find(2);
            continue;
        }
        // Only the first section gets an automatic minus sign; the others carry their own.
        const bool minus = value < 0 && index == 0 && !rounded.zero;
        return (minus ? "-" : "") + Render(sections[index], layout, rounded);
    }
}

std::string General(float value) {
    return Shortest(value);
}

std::string General(double value) {
    return Shortest(value);
}

std::string Composite(std::string_view format, const std::vector<Arg>& args) {
    constexpr int kMaxAlign = 1000000;  // a wider field is taken as a mistake, as .NET does
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            out += '}';
            // A doubled brace gives one, and a lone closing brace is kept as it is.
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The item ends at the first closing brace, even inside a quoted part of its pattern.
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            out += format.substr(i);
            break;
        }
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view pattern =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        const size_t comma = head.find(',');
        size_t index = 0;
        int align = 0;
        // The number must fill the head up to the comma, so spaces or a sign make the item
        // invalid.
        const auto idx = std::from_chars(head.data(), head.data() + std::min(comma, head.size()), index);
        bool ok = idx.ec == std::errc() && idx.ptr == head.data() + std::min(comma, head.size()) &&
                  index < args.size();
        if (ok && comma != std::string_view::npos) {
            const auto al = std::from_chars(head.data() + comma + 1, head.data() + head.size(), align);
            ok = al.ec == std::errc() && al.ptr == head.data() + head.size() && align >= -kMaxAlign &&
                 align <= kMaxAlign;
        }
        if (!ok) {  // not a valid item: keep its text as it stands
            out += format.substr(i, close - i + 1);
            i = close + 1;
            continue;
        }
        // A pattern applies to numbers only; text ignores it. Number gets the widened value of a
        // float: 0.15f is slightly above 0.15 and gives "0.2" under "0.0", while the double 0.15
        // is slightly below and gives "0.1".
        const Arg& a = args[index];
        std::string text;
        if (!a.isNumber)
            text = a.text;
        else if (!pattern.empty())
            text = Number(a.number, pattern);
        else if (a.isInteger)
            text = std::to_string(static_cast<long long>(a.number));
        else if (a.isDouble)
            text = General(a.number);
        else
            text = General(static_cast<float>(a.number));
        const size_t width = static_cast<size_t>(std::abs(align));
        // Counted in UTF-16 units rather than bytes, so a Cyrillic letter takes one column, not
        // two. A negative alignment pads on the right, and text wider than the field is not cut.
        const size_t len = Utf16Length(text);
        if (len < width) {
            const std::string pad(width - len, ' ');
            text = align < 0 ? text + pad : pad + text;
        }
        out += text;
        i = close + 1;
    }
    return out;
}

std::string ToUpper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        if (n <= 0) {  // a stray byte passes through unchanged
            out += static_cast<char>(*p);
            ++p;
            --left;
            continue;
        }
        utf8proc_uint8_t buf[4];
        // The mapping is one code point to one code point, but the encoded length may change, so
        // the reserve above is only an estimate. Four bytes hold any UTF-8 sequence.
        const utf8proc_ssize_t m = utf8proc_encode_char(utf8proc_toupper(cp), buf);
        out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(m));
        p += n;
        left -= n;
    }
    return out;
}

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(utf8.size());
    while (left > 0) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        if (n <= 0) n = 1;  // a stray byte reads as one replacement character
        // Code points from 0x10000 up take a surrogate pair in UTF-16, so an emoji such as U+1F600
        // counts as two.
        units += cp >= 0x10000 ? 2 : 1;
        p += n;
        left -= n;
    }
    return units;
}

}  // namespace Format
