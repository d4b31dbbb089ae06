#pragma once
// Looks the HUD and its menus share: the alert colours, the indicator colour ramp and the
// pictures that the core names by path or by icon name.

#include <string>

#include "engine/assets.h"
#include "engine/geometry.h"
#include "sim/alerts.h"

namespace HudLook {

inline const engine::Color GREEN = engine::Color::Bytes(91, 250, 91);
inline const engine::Color RED = engine::Color::Bytes(255, 61, 59);
inline const engine::Color BLUE = engine::Color::Bytes(48, 138, 226);
inline const engine::Color ORANGE = engine::Color::Bytes(255, 126, 45);

inline engine::Color Named(ColorName name) {
    switch (name) {
        case ColorName::ORANGE: return ORANGE;
        case ColorName::RED: return RED;
        case ColorName::BLUE: return BLUE;
        case ColorName::GREEN: break;
    }
    return GREEN;
}

// Red at 0, yellow at 0.5, green at 1.
inline engine::Color ColorByFill(float val) {
    if (val <= 0.5f) return {1.0f, 2.0f * val, 0.0f, 1.0f};
    return {2.0f * (1.0f - val), 1.0f, 0.0f, 1.0f};
}

// An icon of "Sprites/icon" by name ("icon_Water"); nothing when no icon bears it.
engine::Sprite* IconSprite(const std::string& name);

inline engine::Sprite* Resolve(const SpriteSource& source) {
    switch (source.from) {
        case SpriteSource::From::Asset: return engine::Assets::GetSprite(source.name);
        case SpriteSource::From::Icon: return IconSprite(source.name);
        case SpriteSource::From::None: break;
    }
    return nullptr;
}

}  // namespace HudLook
