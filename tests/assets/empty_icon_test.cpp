// The empty resource icon marks a place where no resource goes: drawn, it must read as empty next
// to the real icons, not as a dark tile.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

namespace {

// The most opaque pixel and the share of pixels drawn at all, from 0 to 1.
struct Coverage {
    float maxAlpha = 0, drawn = 0;
};

Coverage Draw(const std::string& name) {
    const std::string path = std::string(REGOLITH_SOURCE_ASSETS) + "/Sprites/icon/" + name + ".svg";
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    EXPECT_NE(rw, nullptr) << path;
    if (!rw) return {};
    SDL_Surface* raw = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    EXPECT_NE(raw, nullptr) << path;
    if (!raw) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    Coverage c;
    int drawn = 0;
    const auto* px = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8 a = px[y * s->pitch + x * 4 + 3];
            c.maxAlpha = std::max(c.maxAlpha, a / 255.0f);
            drawn += a > 0;
        }
    c.drawn = static_cast<float>(drawn) / static_cast<float>(s->w * s->h);
    SDL_FreeSurface(s);
    return c;
}

TEST(EmptyIcon, IsAFaintOutlineWhereTheOthersAreSolidTiles) {
    const Coverage none = Draw("icon_None");
    EXPECT_LT(none.maxAlpha, 0.3f);
    EXPECT_LT(none.drawn, 0.25f);
    const Coverage water = Draw("icon_Water");
    EXPECT_GT(water.maxAlpha, 0.9f);
    EXPECT_GT(water.drawn, 0.6f);
}

}  // namespace
