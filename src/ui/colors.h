#pragma once
// The named colours of the colony screens and the colour of a fill fraction.

#include <string>

#include "engine/geometry.h"
#include "ui/alert_look.h"

struct Colors {
    static inline const engine::Color RED = engine::Color::Bytes(255, 61, 59);
    static inline const engine::Color GREEN = engine::Color::Bytes(91, 250, 91);
    static inline const engine::Color BLUE = engine::Color::Bytes(48, 138, 226);
    static inline const engine::Color ORANGE = engine::Color::Bytes(255, 126, 45);
    static inline const engine::Color GRAY = engine::Color::Bytes(168, 168, 168);

    // Red at 0, yellow at 0.5, green at 1 (beyond them, their ends); always opaque.
    static engine::Color COLOR_BY_FILL(float val);
    // The colour the core names for an alert.
    static engine::Color Of(ColorName name);

    // A warning figure is told by a sign as well as by its red, for players who do not see red:
    // `text` with the sign (and `gap`) in front when `warn`, without them otherwise, so a label
    // can be marked again each refresh.
    static inline const std::string WARN_SIGN = "!";
    static std::string Warned(const std::string& text, bool warn, const std::string& gap = " ");
};
