#pragma once
// SDL_image and SDL_ttf, with what they bring (libpng, libjpeg, libtiff, libwebp, freetype,
// harfbuzz, glib), are loaded on the first picture decoded or written and the first font opened:
// a run that never draws (headless play) never maps them, some 3 MB. The browser build links them.

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

struct ImageLibrary {
    decltype(&::IMG_Load_RW) Load_RW = nullptr;
    decltype(&::IMG_LoadSVG_RW) LoadSVG_RW = nullptr;
    decltype(&::IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&::IMG_SavePNG) SavePNG = nullptr;
};

struct FontLibrary {
    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_Quit) Quit = nullptr;
    decltype(&::TTF_OpenFont) OpenFont = nullptr;
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&::TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&::TTF_FontAscent) FontAscent = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
};

// The library's calls, loaded on the first call and tried once; nullptr when it cannot be loaded,
// with SDL_GetError() saying why.
const ImageLibrary* Images();
const FontLibrary* Fonts();

}  // namespace engine
