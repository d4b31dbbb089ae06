#pragma once
// The HUD's two picture lists: the building pictures in the order of their SpriteIndex (the
// construction site last, at 31) and the icons found by name. Both are read from the assets on
// first use and kept for the process.

#include <string>

#include "engine/assets.h"
#include "ui/alert_look.h"

namespace IconSprites {
constexpr int ConstructionSite = 31;
// Entry index of the building pictures; nothing outside the list.
engine::Sprite* GetBuildingSprite(int index);
// The first icon under "Sprites/icon" with this name; nothing when there is none.
engine::Sprite* IconSprite(const std::string& name);
// A picture the core names: an asset path or an icon name.
engine::Sprite* Resolve(const SpriteSource& source);
}  // namespace IconSprites
