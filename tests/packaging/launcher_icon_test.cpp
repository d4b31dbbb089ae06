// The launcher icon is drawn by the game's SVG renderer at build time (packaging/svg_to_png.cpp)
// and by the desktop from 16 px up: it must be a square the renderer draws fully, a rounded tile
// whose corners stay clear.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::string kIcon = std::string(REGOLITH_SOURCE_ASSETS) + "/../packaging/regolith.svg";

struct Drawn {
    int w = 0, h = 0;
    Uint8 cornerAlpha = 255, centreAlpha = 0;
    float opaqueShare = 0;  // pixels at full opacity, from 0 to 1
};

Drawn Draw(int size) {
    Drawn d;
    SDL_RWops* rw = SDL_RWFromFile(kIcon.c_str(), "rb");
    EXPECT_NE(rw, nullptr) << kIcon;
    if (!rw) return d;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    EXPECT_NE(raw, nullptr) << IMG_GetError();
    if (!raw) return d;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    d.w = s->w;
    d.h = s->h;
    auto alpha = [s](int x, int y) { return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
    d.cornerAlpha = alpha(0, 0);
    d.centreAlpha = alpha(s->w / 2, s->h / 2);
    int opaque = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) opaque += alpha(x, y) == 255;
    d.opaqueShare = static_cast<float>(opaque) / static_cast<float>(s->w * s->h);
    SDL_FreeSurface(s);
    return d;
}

}  // namespace

TEST(LauncherIcon, IsASquareTileAtEverySize) {
    for (int size : {256, 48, 16}) {
        const Drawn d = Draw(size);
        EXPECT_EQ(d.w, size);
        EXPECT_EQ(d.h, size);
        EXPECT_EQ(d.cornerAlpha, 0) << size << " px: the rounded tile leaves its corners clear";
        EXPECT_EQ(d.centreAlpha, 255) << size << " px";
        EXPECT_GT(d.opaqueShare, 0.7f) << size << " px: the tile fills the square";
    }
}

TEST(LauncherIcon, UsesOnlyWhatTheRendererDraws) {
    std::ifstream in(kIcon, std::ios::binary);
    ASSERT_TRUE(in) << kIcon;
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    EXPECT_NE(svg.find("width=\"256\" height=\"256\" viewBox=\"0 0 256 256\""), std::string::npos);
    for (const char* bad : {"<text", "<filter", "<mask", "<clipPath", "<pattern", "<use", "<style", "<image", "href="})
        EXPECT_EQ(svg.find(bad), std::string::npos) << "the icon uses " << bad;
}
