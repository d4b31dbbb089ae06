/*
 * Finds sprites and text files under a root folder and hands out sprites that read their file on
 * first need. GetSprite looks paths up in one shared cache, which owns the sprites, so a found
 * path gives the same pointer until Reset. Sprite::Bytes reads the file, and NaturalSize and
 * AlphaAt work from those bytes; a flag per step keeps a failed attempt from being repeated.
 * SetRoot comes first, since lookups join their paths to the root.
 */
#include "engine/assets.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "base/float_chars.h"
#include "engine/log.h"
#include "engine/sdl/drawing_libraries.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    fs::path root;
    std::map<std::string, std::unique_ptr<Sprite>> sprites;
    std::set<std::string> warned;
};

State& S() {
    static State s;
    return s;
}

void WarnOnce(const std::string& key, const std::string& message) {
    // insert reports true just for a new key. The prefix in a key, such as "read:" or "decode:",
    // lets one sprite warn once for each kind of trouble.
    if (S().warned.insert(key).second) Log::Warn(message);
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool IsPicture(const fs::path& p) { return p.extension() == ".svg" || p.extension() == ".png"; }

// Sprite paths below a folder, relative to it, without extension, sorted, each once.
std::vector<std::string> SpritePathsBelow(const fs::path& dir) {
    std::set<std::string> found;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return {};
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || !IsPicture(it->path())) continue;
        fs::path rel = fs::relative(it->path(), dir);
        rel.replace_extension();
        // a.svg and a.png both become "a", and the set keeps one. generic_string writes forward
        // slashes, so the result fits GetSprite's paths on Windows too.
        found.insert(rel.generic_string());
    }
    return {found.begin(), found.end()};
}

std::string Join(const std::string& folder, const std::string& rel) {
    if (folder.empty()) return rel;
    return folder.back() == '/' ? folder + rel : folder + "/" + rel;
}

}  // namespace

// Reads the size from the tag's text, so a picture need not be rasterised to be measured:
// width="10.2px" height="20" gives 11 by 20. An incomplete tag, a missing width or height, or a
// length such as "100%" gives nullopt, and NaturalSize then decodes the picture instead.
std::optional<Vec2> SvgDeclaredSize(std::string_view svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);
    auto length = [&](std::string_view name) -> std::optional<float> {
        // The attribute as a whole word: " width=" (not "stroke-width=").
        for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
            const char before = tag[at - 1];
            if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
            size_t p = at + name.size();
            if (p + 1 >= tag.size() || tag[p] != '=' || (tag[p + 1] != '"' && tag[p + 1] != '\'')) return std::nullopt;
            const char quote = tag[p + 1];
            const size_t end = tag.find(quote, p + 2);
            if (end == std::string_view::npos) return std::nullopt;
            std::string_view value = tag.substr(p + 2, end - p - 2);
            if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
            float v = 0;
            const auto [ptr, ec] = float_chars::FromChars(value.data(), value.data() + value.size(), v);
            // The number must fill the whole value: "12em" stops at the e and is refused. !(v > 0)
            // turns away NaN as well as zero and negatives.
            if (ec != std::errc() || ptr != value.data() + value.size() || !(v > 0) || !std::isfinite(v)) return std::nullopt;
            return v;
        }
        return std::nullopt;
    };
    const auto w = length("width"), h = length("height");
    if (!w || !h) return std::nullopt;
    // SDL2_image makes a surface of the size rounded up.
    return Vec2{std::ceil(*w), std::ceil(*h)};
}

const std::string& Sprite::Bytes() {
    if (!read_) {
        // Set before the read, so a file that cannot be read is tried once and then counts as
        // empty.
        read_ = true;
        bytes_ = ReadFile(file).value_or("");
        if (bytes_.empty()) WarnOnce("read:" + path, "cannot read sprite file " + file.string());
    }
    return bytes_;
}

Vec2 Sprite::NaturalSize() {
    if (!sized_) {
        sized_ = true;
        const std::string& b = Bytes();
        if (const auto declared = svg ? SvgDeclaredSize(b) : std::nullopt) {
            size_ = *declared;
        } else if (!b.empty()) {
            SDL_Surface* s = nullptr;
            if (const ImageLibrary* img = Images()) {
                // The stream points into b without copying it, and the 0 given to Load_RW leaves
                // the closing to SDL_RWclose.
                SDL_RWops* rw = SDL_RWFromConstMem(b.data(), static_cast<int>(b.size()));
                s = svg ? img->LoadSVG_RW(rw) : img->Load_RW(rw, 0);
                SDL_RWclose(rw);
            }
            if (s) {
                size_ = {static_cast<float>(s->w), static_cast<float>(s->h)};
                SDL_FreeSurface(s);
            } else {
                WarnOnce("decode:" + path, "cannot decode sprite " + file.string() + ": " + SDL_GetError());
            }
        }
    }
    return size_;
}

float Sprite::AlphaAt(Vec2 uv) {
    if (!masked_) {
        masked_ = true;
        const std::string& b = Bytes();
        SDL_Surface* decoded = nullptr;
        const ImageLibrary* img = b.empty() ? nullptr : Images();
        if (img) {
            SDL_RWops* rw = SDL_RWFromConstMem(b.data(), static_cast<int>(b.size()));
            decoded = svg ? img->LoadSVG_RW(rw) : img->Load_RW(rw, 0);
            SDL_RWclose(rw);
        }
        // The decoder may return another pixel layout. RGBA32 puts the bytes in memory as R, G, B,
        // A on either byte order, which is why alpha is read at offset 3 below.
        SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (decoded) SDL_FreeSurface(decoded);
        if (rgba && SDL_LockSurface(rgba) == 0) {
            alphaWidth_ = rgba->w;
            alphaHeight_ = rgba->h;
            alpha_.resize(static_cast<size_t>(alphaWidth_) * static_cast<size_t>(alphaHeight_));
            const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
            // Surface rows are pitch bytes apart, which may be more than 4 * w, while alpha_ is
            // packed without gaps.
            for (int y = 0; y < alphaHeight_; ++y)
                for (int x = 0; x < alphaWidth_; ++x)
                    alpha_[static_cast<size_t>(y) * static_cast<size_t>(alphaWidth_) + static_cast<size_t>(x)] =
                        pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) + static_cast<size_t>(x) * 4 + 3];
            SDL_UnlockSurface(rgba);
        }
        if (rgba) SDL_FreeSurface(rgba);
    }
    // Outside the picture, or when nothing was decoded, the answer is fully transparent. The range
    // test is negated so that NaN ends up here too.
    if (alpha_.empty() || !(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) return 0;
    const int x = std::min(static_cast<int>(uv.x * static_cast<float>(alphaWidth_)), alphaWidth_ - 1);
    // uv.y runs upwards while rows run down: with 100 rows, uv.y 1 gives row 0, and uv.y 0 gives
    // 100, which min brings back to 99.
    const int y = std::min(static_cast<int>((1 - uv.y) * static_cast<float>(alphaHeight_)), alphaHeight_ - 1);
    return static_cast<float>(alpha_[static_cast<size_t>(y) * static_cast<size_t>(alphaWidth_) + static_cast<size_t>(x)]) / 255.0f;
}

void Assets::SetRoot(const fs::path& root) { S().root = root; }
const fs::path& Assets::Root() { return S().root; }

// Destroys the cached sprites, so pointers from GetSprite or SpritesUnder must not be used
// afterwards. The root is copied out first because the assignment replaces it too.
void Assets::Reset() {
    const fs::path root = S().root;
    S() = State{};
    S().root = root;
}

Sprite* Assets::GetSprite(const std::string& path) {
    State& s = S();
    if (const auto it = s.sprites.find(path); it != s.sprites.end()) return it->second.get();
    // SVG is tried first and wins when both files exist. A miss is not cached, so a file added
    // later is found by the next call.
    for (const char* ext : {".svg", ".png"}) {
        fs::path file = s.root / (path + ext);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        auto sprite = std::make_unique<Sprite>();
        sprite->path = path;
        sprite->name = fs::path(path).filename().string();
        sprite->file = file;
        sprite->svg = std::string(ext) == ".svg";
        Sprite* out = sprite.get();
        s.sprites[path] = std::move(sprite);
        return out;
    }
    WarnOnce("sprite:" + path, "missing sprite \"" + path + "\" (no " + (s.root / path).string() + ".svg or .png)");
    return nullptr;
}

// The manifest's entries come first, in their order, then the pictures it leaves out, sorted:
// ["b"] beside a, b and c gives b, a, c. An entry without a picture file puts a null pointer in
// the result.
std::vector<Sprite*> Assets::SpritesUnder(const std::string& folder) {
    const fs::path dir = S().root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        WarnOnce("folder:" + folder, "missing sprite folder \"" + folder + "\" (" + dir.string() + ")");
        return {};
    }
    const std::vector<std::string> present = SpritePathsBelow(dir);
    std::vector<std::string> order;
    std::set<std::string> listed;
    const fs::path manifest = dir / "manifest.json";
    if (fs::is_regular_file(manifest, ec)) {
        const auto text = ReadFile(manifest);
        // With exceptions turned off, broken or empty text parses to a discarded value, which is
        // not an array and so reaches the warning.
        const auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (!json.is_array() || !std::all_of(json.begin(), json.end(), [](const auto& e) { return e.is_string(); })) {
            WarnOnce("manifest:" + folder,
                     "bad manifest " + manifest.string() + ": expected a JSON array of sprite paths; using sorted order");
        } else {
            for (const auto& e : json) {
                order.push_back(e.get<std::string>());
                listed.insert(e.get<std::string>());
            }
        }
    }
    for (const auto& p : present) {
        if (!listed.count(p)) order.push_back(p);
    }
    std::vector<Sprite*> out;
    out.reserve(order.size());
    for (const auto& rel : order) out.push_back(GetSprite(Join(folder, rel)));
    return out;
}

std::vector<std::string> Assets::AllSpritePaths() { return SpritePathsBelow(S().root); }

std::optional<std::string> Assets::ReadText(const std::string& relativePath) { return ReadFile(S().root / relativePath); }

// "levels" reads text/levels.json below the root.
std::optional<std::string> Assets::TextAsset(const std::string& name) {
    auto text = ReadText("text/" + name + ".json");
    if (!text) WarnOnce("text:" + name, "missing text asset \"" + name + "\" (" + (S().root / "text" / (name + ".json")).string() + ")");
    return text;
}

}  // namespace engine
