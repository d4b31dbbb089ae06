/*
 * Computes the colour of a fill fraction, maps the core's colour names to the screens' colours and
 * marks warning texts.
 */
#include "ui/colors.h"

#include <algorithm>

engine::Color Colors::COLOR_BY_FILL(float val) {
    val = std::clamp(val, 0.0f, 1.0f);
    // Green rises up to the middle, then red falls: 0.25 gives (1, 0.5, 0) and 0.75 gives (0.5, 1,
    // 0).
    if (val <= 0.5f) return {1.0f, 2.0f * val, 0.0f, 1.0f};
    return {2.0f * (1.0f - val), 1.0f, 0.0f, 1.0f};
}

engine::Color Colors::Of(ColorName name) {
    switch (name) {
        case ColorName::ORANGE: return ORANGE;
        case ColorName::RED: return RED;
        case ColorName::BLUE: return BLUE;
        case ColorName::GREEN: break;
    }
    return GREEN;
}

std::string Colors::Warned(const std::string& text, bool warn, const std::string& gap) {
    std::string plain = text;
    // An old mark goes first, so "! 5" warned again stays "! 5". A text's own leading sign is lost
    // too.
    if (plain.starts_with(WARN_SIGN)) {
        plain.erase(0, WARN_SIGN.size());
        if (plain.starts_with(gap)) plain.erase(0, gap.size());
    }
    return warn ? WARN_SIGN + gap + plain : plain;
}
