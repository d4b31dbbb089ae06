/*
 * Turns fill amounts and chart values into the points to draw. FillShape cuts the unit square,
 * using Box for straight cuts and Boundary for the rim of a radial fan. The chart methods build on
 * each other: Extent finds the finite range, Drawn widens it, Y maps a value through it, and
 * Points places one line's values with Y.
 */
#include "engine/parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

std::vector<Vec2> Box(float u0, float v0, float u1, float v1) { return {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}; }

// Where a ray from the square's centre at this angle (degrees, 0 = right, 90 = up) leaves the square.
Vec2 Boundary(float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(rad), s = std::sin(rad);
    // Stretches the direction until its larger component is 0.5, the distance to a side. At 45
    // degrees both are about 0.707, so k is about 0.707 and the result is the corner (1, 1).
    const float k = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * k, 0.5f + s * k};
}

}  // namespace

std::vector<Vec2> FillShape(FillMethod method, int origin, bool clockwise, float amount) {
    const float f = std::clamp(amount, 0.f, 1.f);
    if (method == FillMethod::None || f >= 1) return Box(0, 0, 1, 1);
    if (f <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal:
            return origin == 1 ? Box(1 - f, 0, 1, 1) : Box(0, 0, f, 1);
        case FillMethod::Vertical:
            return origin == 1 ? Box(0, 1 - f, 1, 1) : Box(0, 0, 1, f);
        case FillMethod::Radial360: {
            static const float starts[] = {-90, 0, 90, 180};  // bottom, right, top, left
            const float start = starts[std::clamp(origin, 0, 3)];
            const float sweep = 360.f * f * (clockwise ? -1.f : 1.f);
            std::vector<Vec2> fan{{0.5f, 0.5f}, Boundary(start)};
            // The corners passed on the way, in sweep order (corners sit at 45 + 90k degrees).
            const float step = clockwise ? -90.f : 90.f;
            // The first corner past the start. With origin 0, clockwise and amount 0.25, start is
            // -90 and the sweep ends at -180; the first corner is -135, so the fan is the centre,
            // (0.5, 0), (0, 0) and (0, 0.5).
            float corner = clockwise ? std::floor((start - 45.f) / 90.f) * 90.f + 45.f
                                     : std::ceil((start - 45.f) / 90.f) * 90.f + 45.f;
            if (corner == start) corner += step;
            while (clockwise ? corner > start + sweep : corner < start + sweep) {
                fan.push_back(Boundary(corner));
                corner += step;
            }
            fan.push_back(Boundary(start + sweep));
            return fan;
        }
        case FillMethod::None:
            break;
    }
    return Box(0, 0, 1, 1);
}

LineChart::Range LineChart::Extent() const {
    Range r;
    bool any = false;
    for (const ChartLine& line : lines)
        for (float v : line.values) {
            if (!std::isfinite(v)) continue;
            r.min = any ? std::min(r.min, v) : v;
            r.max = any ? std::max(r.max, v) : v;
            any = true;
        }
    return r;
}

LineChart::Range LineChart::Drawn() const {
    Range r = Extent();
    if (withZero) {
        r.min = std::min(r.min, 0.f);
        r.max = std::max(r.max, 0.f);
    }
    // Y divides by this height, so a flat range is opened: values that are all 5, without
    // withZero, give 4.5 to 5.5 and a line at mid-height.
    if (r.max - r.min < 1e-6f) {
        r.min -= 0.5f;
        r.max += 0.5f;
    }
    return r;
}

float LineChart::Y(float value, const Rect& rect) const {
    const Range r = Drawn();
    const float v = std::isfinite(value) ? std::clamp(value, r.min, r.max) : r.min;
    return rect.y + (v - r.min) / (r.max - r.min) * rect.h;
}

std::vector<Vec2> LineChart::Points(size_t line, const Rect& rect) const {
    std::vector<Vec2> points;
    if (line >= lines.size()) return points;
    size_t places = span > 0 ? static_cast<size_t>(span) : 0;
    for (const ChartLine& l : lines) places = std::max(places, span > 0 ? 0 : l.values.size());
    const std::vector<float>& values = lines[line].values;
    if (values.empty() || places == 0) return points;
    // Too many values for the span: the newest are drawn.
    const size_t n = std::min(values.size(), places);
    const float step = places > 1 ? rect.w / static_cast<float>(places - 1) : 0.f;
    // Lines end at the right: with span 5, three values and width 100, step is 25 and the points
    // fall at 50, 75 and 100.
    const size_t first = places - n;
    points.reserve(n);
    for (size_t i = 0; i < n; ++i)
        points.push_back({rect.x + static_cast<float>(first + i) * step, Y(values[values.size() - n + i], rect)});
    return points;
}

}  // namespace engine
