/*
 * Checks how tagged text is split into runs that each have one colour, weight and size. Every
 * table row is parsed from the same starting style, white, not bold, size 40, and the whole list
 * of runs is compared.
 */
#include "engine/rich_text.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::ParseRichText;
using engine::TextRun;

namespace {

const Color W{1, 1, 1, 1};
const Color R{1, 0, 0, 1};
const Color G{0, 1, 0, 1};

struct RichCase {
    const char* text;
    // Text, colour, bold and size of each run, in reading order; stretches without text give no
    // run.
    std::vector<TextRun> want;
};

// A percentage scales the starting size, 40 * 1.5 = 60, while a plain number replaces it. A
// closing tag counts only for the innermost open tag: with size still open, </b> stays as text and
// the run stays bold.
const RichCase kRich[] = {
    {"plain text", {{"plain text", W, false, 40}}},
    {"<b>bold</b> rest", {{"bold", W, true, 40}, {" rest", W, false, 40}}},
    {"<color=#ff0000>red</color>", {{"red", R, false, 40}}},
    {"<color=red>red</color>!", {{"red", R, false, 40}, {"!", W, false, 40}}},
    {"<color=\"#00ff00\">g</color>", {{"g", G, false, 40}}},
    {"<color=#ff000080>half</color>", {{"half", {1, 0, 0, 128 / 255.f}, false, 40}}},
    {"<size=20>small</size>", {{"small", W, false, 20}}},
    {"<size=150%>big</size>", {{"big", W, false, 60}}},
    {"<b><color=#00ff00>g<size=10>s</size></color>b</b>",
     {{"g", G, true, 40}, {"s", G, true, 10}, {"b", W, true, 40}}},
    {"<b>open to the end", {{"open to the end", W, true, 40}}},
    {"<i>not ours</i>", {{"<i>not ours</i>", W, false, 40}}},
    {"stray </b> close", {{"stray </b> close", W, false, 40}}},
    {"<color=zz>x</color>", {{"<color=zz>x</color>", W, false, 40}}},
    {"<size=-3>x</size>", {{"<size=-3>x</size>", W, false, 40}}},
    {"a < b and c > d", {{"a < b and c > d", W, false, 40}}},
    {"tail <", {{"tail <", W, false, 40}}},
    {"<b></b>merged", {{"merged", W, false, 40}}},
    {"<b>x<size=10>y</b></size>", {{"x", W, true, 40}, {"y</b>", W, true, 10}}},
    {"[VORPEL] <color=green>Info: </color>ok", {{"[VORPEL] ", W, false, 40}, {"Info: ", G, false, 40}, {"ok", W, false, 40}}},
    {"", {}},
};

// Quotes make leading spaces and an empty text visible in the test output.
void PrintTo(const RichCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class RichText : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichText, Runs) {
    const RichCase& c = GetParam();
    EXPECT_EQ(ParseRichText(c.text, W, false, 40), c.want) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Tags, RichText, ::testing::ValuesIn(kRich));

}  // namespace
