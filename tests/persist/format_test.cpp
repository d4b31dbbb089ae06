/*
 * Checks the text formatting functions against fixed strings: custom number formats, shortest
 * float text, numbered placeholders, upper-casing and length in UTF-16 units. Number formats run
 * from a table, so a new case is a new row. General is also checked on random floats by parsing
 * its text back. The tests share no state here and can run in any order.
 */
#include "persist/format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

struct NumberCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(Format, NumberTable) {
    // Scaling comes before rounding: 0.256 under "0%" becomes 25.6 and then 26, and the trailing
    // comma of "#,#," divides 1234567 by 1000, giving 1,235. The rounded value decides about zero:
    // at one decimal 0.04 takes the third section, while 0.05 becomes .1 and stays in the first.
    const NumberCase cases[] = {
        // "0": a rounded whole number with its sign; midpoints away from zero
        {-1250, "0", "-1250"},
        {-30000, "0", "-30000"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {1.4999999, "0", "1"},
        {-0.4, "0", "0"},
        {0, "0", "0"},
        {79.99f, "0", "80"},
        {123456789, "0", "123456789"},
        // "0.0"
        {1.25, "0.0", "1.3"},
        {-1.25, "0.0", "-1.3"},
        {0.35f, "0.0", "0.3"},  // the float lies just below the midpoint
        {0.55f, "0.0", "0.6"},  // and this one just above it
        {5, "0.0", "5.0"},
        {-0.04, "0.0", "0.0"},
        {99.95, "0.0", "100.0"},  // the double lies just above 99.95
        {0.1f, "0.0", "0.1"},
        // "#,#": grouped, nothing for zero
        {0, "#,#", ""},
        {0.4, "#,#", ""},
        {7, "#,#", "7"},
        {999.5, "#,#", "1,000"},
        {15000, "#,#", "15,000"},
        {-1234567, "#,#", "-1,234,567"},
        {100000, "#,#", "100,000"},
        // "+#.#;-#.#;0.0": positive; negative; zero
        {0.5, "+#.#;-#.#;0.0", "+.5"},
        {12, "+#.#;-#.#;0.0", "+12"},
        {-2.5, "+#.#;-#.#;0.0", "-2.5"},
        {-1.2f, "+#.#;-#.#;0.0", "-1.2"},
        {-6.4f, "+#.#;-#.#;0.0", "-6.4"},
        {15, "+#.#;-#.#;0.0", "+15"},
        {0.04, "+#.#;-#.#;0.0", "0.0"},
        {-0.04, "+#.#;-#.#;0.0", "0.0"},
        {0, "+#.#;-#.#;0.0", "0.0"},
        {0.05, "+#.#;-#.#;0.0", "+.1"},
        {1234.56, "+#.#;-#.#;0.0", "+1234.6"},
        // two sections: the negative section carries its own sign; a negative rounding to zero takes the
        // first
        {-3, "0;(0)", "(3)"},
        {-0.2, "0;(0)", "0"},
        {0, "0;(0)", "0"},
        // an empty negative section falls back to the first, with a minus sign
        {-3, "0;;zero", "-3"},
        {0, "0;;zero", "zero"},
        // other pieces of the custom format
        {0.256, "0%", "26%"},
        {1234567, "#,#,", "1,235"},
        {3, "00", "03"},
        {3.5, "#.00", "3.50"},
        {3.5, "#.0#", "3.5"},
        {3, "#.0#", "3.0"},
        {42, "'#'0", "#42"},
        {42, "\\#0 x", "#42 x"},
        {0.5, "#", "1"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "NaN"},
        {-std::numeric_limits<double>::infinity(), "0", "-Infinity"},
        {3.4028234663852886e38, "0", "340282346638528859811704183484516925440"},
        {1e-300, "0.0", "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::Number(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(Format, GeneralIsShortestAndReadsBack) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},    {-25.0f, "-25"},     {-15000.0f, "-15000"}, {1.5f, "1.5"},
        {5.5f, "5.5"},    {-1.2f, "-1.2"},     {1e6f, "1000000"},     {1e20f, "1E+20"},
        {1e-6f, "1E-06"}, {0.0001f, "0.0001"}, {0.0f, "0"},           {16777216.0f, "16777216"},
    };
    for (const auto& [v, expected] : cases) EXPECT_EQ(Format::General(v), expected);

    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        uint32_t b = bits(rng);
        float f;
        std::memcpy(&f, &b, sizeof f);
        // Any bit pattern can come up, so about one in 256 is a NaN or an infinity. A NaN would
        // fail the comparison below, since it does not equal even itself.
        if (!std::isfinite(f)) continue;
        const std::string s = Format::General(f);
        // Starts at 0, so a text that does not parse leaves a mismatch for any nonzero f.
        float back = 0;
        std::string plain = s;
        if (const auto e = plain.find('E'); e != std::string::npos) plain[e] = 'e';
        std::from_chars(plain.data(), plain.data() + plain.size(), back);
        ASSERT_EQ(back, f) << s;
    }
}

TEST(Format, Composite) {
    EXPECT_EQ(Format::Composite("{0:0} x {1}", {12.6f, 1.5f}), "13 x 1.5");
    EXPECT_EQ(Format::Composite("{0:0} x {1}", {0.0f, 0.1f}), "0 x 0.1");
    EXPECT_EQ(Format::Composite("{1}/{0}", {3, "ab"}), "ab/3");
    EXPECT_EQ(Format::Composite("{{{0}}}", {7}), "{7}");
    EXPECT_EQ(Format::Composite("[{0,4}|{0,-4}]", {7}), "[   7|7   ]");
    // There is no third argument for {2}, x is no index, and the last brace is not closed.
    EXPECT_EQ(Format::Composite("{2} {x} {0", {1}), "{2} {x} {0");  // bad items stay as written
    // The width is the lowest 32-bit int, whose positive counterpart does not fit in an int.
    EXPECT_EQ(Format::Composite("{0,-2147483648}", {1}), "{0,-2147483648}");
    EXPECT_EQ(Format::Composite("{0}", {0.1}), "0.1");
}

TEST(Format, ToUpperIsUnicodeAware) {
    EXPECT_EQ(Format::ToUpper("Склад железа"), "СКЛАД ЖЕЛЕЗА");
    EXPECT_EQ(Format::ToUpper("Gewächshaus ö ü"), "GEWÄCHSHAUS Ö Ü");
    EXPECT_EQ(Format::ToUpper("Straße"), "STRAẞE");  // the capital sharp s, which DejaVu Sans has
    // The literal is split because a hex escape takes in every hex digit after it, and c is one.
    // The byte is not valid UTF-8; it passes through unchanged and the letters around it are still
    // raised.
    EXPECT_EQ(Format::ToUpper("ab\xff"
                              "c"),
              "AB\xff"
              "C");
}

TEST(Format, Utf16Length) {
    EXPECT_EQ(Format::Utf16Length(""), 0u);
    EXPECT_EQ(Format::Utf16Length("Beton"), 5u);
    EXPECT_EQ(Format::Utf16Length("Бетон"), 5u);
    EXPECT_EQ(Format::Utf16Length("ä€"), 2u);
    EXPECT_EQ(Format::Utf16Length("\xF0\x9F\x9A\x80"), 2u);  // outside the BMP: a surrogate pair
    EXPECT_EQ(Format::Utf16Length("a\xff"), 2u);
}

}  // namespace
