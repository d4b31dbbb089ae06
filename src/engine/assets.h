#pragma once
// Assets by the paths the game names them. "Sprites/icons/icon_x" is the file
// <root>/Sprites/icons/icon_x.svg (or .png when there is no .svg); all sprites under a folder come
// in the order of the folder's manifest.json (a JSON array of paths relative to the folder, without
// extension), else sorted by relative path; a text asset "Name" is <root>/text/Name.json.
// A missing asset logs its path once and gives nothing; it never stops the game.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A picture file. The renderer rasterises it at the sizes it is drawn; this only knows the file.
// The size the image decoder rasterises an SVG at, read from the <svg> element's width and height
// when both are plain pixel lengths ("240", "240px"); nothing otherwise. Rasterising a picture
// only to learn its size would cost as much as drawing it.
std::optional<Vec2> SvgDeclaredSize(std::string_view svg);

struct Sprite {
    std::string path;  // "Sprites/icons/icon_alert_Maintenance"
    std::string name;  // "icon_alert_Maintenance"
    std::filesystem::path file;
    bool svg = false;

    // The file's bytes, read on first use (empty if it cannot be read).
    const std::string& Bytes();
    // The picture's own size in pixels, found on first use (0 x 0 if it cannot be decoded): an
    // SVG's declared width and height when it gives them in pixels, else by decoding it.
    Vec2 NaturalSize();
    // The picture's alpha (0 to 1) at a point given as fractions of its size, u to the right and
    // v up; decoded at its natural size on first use, 0 where it cannot be decoded.
    float AlphaAt(Vec2 uv);

private:
    bool read_ = false, sized_ = false, masked_ = false;
    std::string bytes_;
    Vec2 size_;
    std::vector<unsigned char> alpha_;  // row by row from the top
    int alphaWidth_ = 0, alphaHeight_ = 0;
};

class Assets {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // Nothing (and one log line per path) when neither file exists.
    static Sprite* GetSprite(const std::string& path);
    // Every sprite below a folder, subfolders included. A manifest entry whose file is missing
    // keeps its place as nothing, so positions in the list stay as the manifest says; sprites the
    // manifest does not list follow, sorted.
    static std::vector<Sprite*> SpritesUnder(const std::string& folder);
    // Every sprite path under the root, sorted (for the gallery).
    static std::vector<std::string> AllSpritePaths();

    // The whole text of a file below the root; nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& relativePath);
    // "Lang_ENG" -> text/Lang_ENG.json; logged once when missing.
    static std::optional<std::string> TextAsset(const std::string& name);

    static void Reset();  // forgets every sprite (the root stays)
};

}  // namespace engine
