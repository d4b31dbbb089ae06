#pragma once
// How an alert looks on the screen: its text (the core's), its two icons and its colour.

#include <string>

#include "rules/enums.h"

// Where a picture comes from: a sprite asset by path, or the HUD's icon list by name.
struct SpriteSource {
    enum class From { None, Asset, Icon };
    From from = From::None;
    std::string name;
    bool operator==(const SpriteSource&) const = default;
};

// The named colours of the screen that alerts use.
enum class ColorName { GREEN, ORANGE, RED, BLUE };

struct AlertLook {
    static std::string AlertDescription(Enums::AlertType type, Enums::Resource resource);
    static SpriteSource AlertIcon(Enums::AlertType type);                                   // the alert sign
    static SpriteSource AlertIconResource(Enums::AlertType type, Enums::Resource resource);  // what it concerns
    static ColorName AlertColor(Enums::AlertType type);
};
