/*
 * Finds sprites by position in the building folder or by file name in the icon folder. Each folder
 * is listed once, on the first call that needs it, and later calls turn a kept path into a sprite
 * through the asset cache.
 */
#include "ui/icon_sprites.h"

#include <vector>

namespace IconSprites {

namespace {
// Paths, not sprites: the asset cache may be dropped (tests), the paths stay right.
std::vector<std::string> PathsUnder(const std::string& folder) {
    std::vector<std::string> paths;
    // A null sprite still adds an empty path, so the entries after it keep their index; lookups
    // skip the empty ones.
    for (engine::Sprite* s : engine::Assets::SpritesUnder(folder)) paths.push_back(s ? s->path : std::string());
    return paths;
}
const std::vector<std::string>& BuildingPaths() {
    static const std::vector<std::string> list = PathsUnder("Sprites/building");
    return list;
}
const std::vector<std::string>& IconPaths() {
    static const std::vector<std::string> list = PathsUnder("Sprites/icon");
    return list;
}
// With no slash, npos + 1 wraps to 0 and the whole path is the name.
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
}  // namespace

engine::Sprite* GetBuildingSprite(int index) {
    const auto& list = BuildingPaths();
    if (index < 0 || index >= static_cast<int>(list.size()) || list[index].empty()) return nullptr;
    return engine::Assets::GetSprite(list[index]);
}

engine::Sprite* IconSprite(const std::string& name) {
    for (const std::string& path : IconPaths())
        if (!path.empty() && NameOf(path) == name) return engine::Assets::GetSprite(path);
    return nullptr;
}

engine::Sprite* Resolve(const SpriteSource& source) {
    switch (source.from) {
        case SpriteSource::From::Asset: return engine::Assets::GetSprite(source.name);
        case SpriteSource::From::Icon: return IconSprite(source.name);
        case SpriteSource::From::None: break;
    }
    return nullptr;
}

}  // namespace IconSprites
