#include "ui/colors.h"

#include <algorithm>

engine::Color Colors::COLOR_BY_FILL(float val) {
    val = std::clamp(val, 0.0f, 1.0f);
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
