// svg_to_png: rasterises an SVG into a square PNG at build time (the launcher icon's 256 px
// picture). It draws with SDL2_image, the same SVG renderer the game uses, so the icon obeys
// the art generator's SVG rules and the build needs no other tool.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: svg_to_png IN.svg SIZE OUT.png\n");
        return 2;
    }
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (!end || *end || size < 1 || size > 4096) {
        std::fprintf(stderr, "svg_to_png: bad size '%s' (1 to 4096)\n", argv[2]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "svg_to_png: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const int px = static_cast<int>(size);
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, px, px);
    SDL_RWclose(in);
    if (!picture) {
        std::fprintf(stderr, "svg_to_png: cannot draw %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const bool ok = picture->w == px && picture->h == px && IMG_SavePNG(picture, argv[3]) == 0;
    if (!ok) {
        std::fprintf(stderr, "svg_to_png: cannot write a %dx%d %s from a %dx%d picture: %s\n", px, px, argv[3],
                     picture->w, picture->h, IMG_GetError());
        std::remove(argv[3]);
    }
    SDL_FreeSurface(picture);
    return ok ? 0 : 1;
}
