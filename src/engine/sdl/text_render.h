#pragma once
// Turns a text label into pixels with SDL2_ttf and DejaVu Sans (regular and bold; Latin and
// Cyrillic): rich-text runs, word wrapping at spaces, explicit line breaks, lines aligned left,
// centred or right.

#include <map>
#include <string>
#include <utility>

#include "engine/parts.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontLibrary;

class TextRenderer {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The label drawn at `pixelsPerUnit` screen pixels per unit of its font size, broken into lines
    // no wider than `wrapWidth` pixels (0: no wrapping). Nothing for an empty text or a missing
    // font. The caller frees the surface.
    SDL_Surface* Render(const Text& text, float pixelsPerUnit, float wrapWidth);

    // A run that nobody sees (headless play of a number of seconds) draws and measures no text:
    // every renderer answers nothing, as without a font, and the font library is never loaded.
    static void SetUnseen(bool unseen);
    static bool Unseen();

private:
    bool Start();
    TTF_Font* Font(int pixelSize, bool bold);
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    const FontLibrary* ttf_ = nullptr;  // set once the library is loaded and started
    bool started_ = false;
    bool warned_[2] = {false, false};
};

}  // namespace engine
