/*
 * Checks the corner points of partly filled shapes and the layout of line charts against
 * coordinates worked out by hand. Fill cases are table rows run through one parameterised test,
 * which compares points in order within a small tolerance. The plain tests follow the end of a
 * radial fan as the amount rises, then a chart's points, range and span. Each works on values
 * alone: nothing is drawn.
 */
#include "engine/parts.h"

#include <gtest/gtest.h>

#include <vector>

using engine::FillMethod;
using engine::FillShape;
using engine::Vec2;

namespace {

struct FillCase {
    const char* what;
    FillMethod method;
    // Which side the fill starts from: 0 is left, bottom or, for a radial fill, bottom; 1 is
    // right, top or, radially, right; 2 is the top of a radial fill.
    int origin;
    bool clockwise;
    float amount;
    // Corners in a unit square with y upwards, in the exact order returned, since the test
    // compares them by index. Bars go anticlockwise from the bottom left; radial fans begin with
    // the centre.
    std::vector<Vec2> want;
};

// An eighth is 45 degrees: clockwise from the right edge's middle (1, 0.5) it ends at the corner
// (1, 0), giving three points.
const FillCase kFills[] = {
    {"left quarter", FillMethod::Horizontal, 0, true, 0.25f, {{0, 0}, {0.25f, 0}, {0.25f, 1}, {0, 1}}},
    {"right quarter", FillMethod::Horizontal, 1, true, 0.25f, {{0.75f, 0}, {1, 0}, {1, 1}, {0.75f, 1}}},
    {"bottom half", FillMethod::Vertical, 0, true, 0.5f, {{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}},
    {"top tenth", FillMethod::Vertical, 1, true, 0.1f, {{0, 0.9f}, {1, 0.9f}, {1, 1}, {0, 1}}},
    {"over full is full", FillMethod::Vertical, 0, true, 1.5f, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {"no fill method shows all", FillMethod::None, 0, true, 0.1f, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {"nothing at zero", FillMethod::Horizontal, 0, true, 0, {}},
    {"nothing below zero", FillMethod::Radial360, 0, true, -1, {}},
    {"radial quarter from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f,
     {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}}},
    {"radial quarter from the top, anticlockwise", FillMethod::Radial360, 2, false, 0.25f,
     {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}},
    {"radial half from the bottom, anticlockwise", FillMethod::Radial360, 0, false, 0.5f,
     {{0.5f, 0.5f}, {0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}}},
    {"radial eighth from the right, clockwise", FillMethod::Radial360, 1, true, 0.125f,
     {{0.5f, 0.5f}, {1, 0.5f}, {1, 0}}},
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }

class Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, Shape) {
    const FillCase& c = GetParam();
    const auto got = FillShape(c.method, c.origin, c.clockwise, c.amount);
    // Stops here on a mismatch, because the loop indexes want by the size of got.
    ASSERT_EQ(got.size(), c.want.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, c.want[i].x, 1e-5) << c.what << " point " << i;
        EXPECT_NEAR(got[i].y, c.want[i].y, 1e-5) << c.what << " point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, Fill, ::testing::ValuesIn(kFills));

TEST(Fill, RadialFillGrowsWithTheAmount) {
    // The fan's last point walks round the square as the amount rises.
    auto last = [](float amount) { return FillShape(FillMethod::Radial360, 2, true, amount).back(); };
    EXPECT_NEAR(last(0.375f).x, 1, 1e-5);  // bottom right corner after three eighths
    EXPECT_NEAR(last(0.375f).y, 0, 1e-5);
    EXPECT_NEAR(last(0.75f).x, 0, 1e-5);   // left edge's middle after three quarters
    EXPECT_NEAR(last(0.75f).y, 0.5f, 1e-5);
    EXPECT_EQ(FillShape(FillMethod::Radial360, 2, true, 0.99f).size(), 7u);  // centre, start, 4 corners, end
}

TEST(LineChart, PointsSpanTheRectangleFromTheOldestToTheNewest) {
    engine::LineChart chart;
    chart.lines.push_back({{2, 4, 6}, {}});
    chart.lines.push_back({{5}, {}});
    const engine::Rect rect{10, 20, 100, 50};
    EXPECT_EQ(chart.Points(0, rect), (std::vector<Vec2>{{10, 20}, {60, 45}, {110, 70}}));
    // The range is shared by both lines, 2 to 6, so 5 lies at 0.75 of the height: 20 + 0.75 * 50 =
    // 57.5.
    EXPECT_EQ(chart.Points(1, rect), (std::vector<Vec2>{{110, 57.5f}}));  // the newest at the right
    EXPECT_EQ(chart.Extent().min, 2);
    EXPECT_EQ(chart.Extent().max, 6);

    // A span wider than the values: they end at the right edge; narrower: the newest are drawn.
    chart.span = 5;
    // Five places make four steps of 100 / 4 = 25, and the three values take the last three
    // places.
    EXPECT_EQ(chart.Points(0, rect), (std::vector<Vec2>{{60, 20}, {85, 45}, {110, 70}}));
    chart.span = 2;
    // The undrawn 2 still counts in the range, so 4 stays halfway up at 45.
    EXPECT_EQ(chart.Points(0, rect), (std::vector<Vec2>{{10, 45}, {110, 70}}));
}

TEST(LineChart, TheRangeHoldsZeroWhenAskedAndAFlatLineSitsInTheMiddle) {
    engine::LineChart chart;
    chart.lines.push_back({{3, 5}, {}});
    chart.withZero = true;
    EXPECT_EQ(chart.Drawn().min, 0);
    EXPECT_EQ(chart.Drawn().max, 5);
    chart.withZero = false;
    chart.lines[0].values = {7, 7};
    const engine::Rect rect{0, 0, 10, 10};
    // With equal minimum and maximum there is no height to scale by; the line goes at half of 10.
    EXPECT_EQ(chart.Points(0, rect), (std::vector<Vec2>{{0, 5}, {10, 5}}));
    chart.lines.clear();
    EXPECT_TRUE(chart.Points(0, rect).empty());
}

}  // namespace
