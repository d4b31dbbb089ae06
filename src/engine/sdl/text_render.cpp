/*
 * Lays a label out in two passes and returns it as a new ARGB surface. The first pass cuts the
 * runs into pieces that end at spaces, measures each and puts it on the current line or a new one;
 * the second sizes the lines and blits the pieces. Font dereferences the library pointer that
 * Start sets, so Render calls Start before anything else that needs a font. Opened fonts are
 * cached until the renderer is destroyed.
 */
#include "engine/sdl/text_render.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/rich_text.h"
#include "engine/sdl/drawing_libraries.h"

namespace engine {

namespace {

// A stretch of one run with at most one space, at its end. A word whose style changes halfway is
// several pieces, and breakAfter is false between them so that wrapping cannot split it.
struct Piece {
    std::string text;
    TTF_Font* font;
    SDL_Color color;
    int width = 0;
    int trimmedWidth = 0;  // without trailing spaces
    bool breakAfter = false;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int height = 0;
    int ascent = 0;
};

// Adding 0.5 rounds to the nearest step instead of down: 0.5 gives 127.5 + 0.5 = 128.
Uint8 Byte(float f) { return static_cast<Uint8>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); }

int Measure(const FontLibrary& ttf, TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    ttf.SizeUTF8(font, s.c_str(), &w, &h);
    return w;
}

bool unseenRun = false;

}  // namespace

void TextRenderer::SetUnseen(bool unseen) { unseenRun = unseen; }
bool TextRenderer::Unseen() { return unseenRun; }

TextRenderer::TextRenderer() = default;

TextRenderer::~TextRenderer() {
    if (!ttf_) return;
    // The fonts must be closed while the library is still running, so this loop comes before Quit.
    for (auto& [key, font] : fonts_) {
        if (font) ttf_->CloseFont(font);
    }
    // SDL_ttf counts its users; this balances the Init in Start.
    ttf_->Quit();
}

// On the first text asked for, so that a run which never draws never loads the library.
bool TextRenderer::Start() {
    if (unseenRun) return false;
    // One attempt per renderer: a failed start is remembered and not tried or logged again. The
    // unseen check above comes first, so it does not use up that attempt.
    if (started_) return ttf_ != nullptr;
    started_ = true;
    // Every renderer takes its own count (SDL_ttf counts them), so that one going away never
    // closes the library under another.
    const FontLibrary* ttf = Fonts();
    if (!ttf || ttf->Init() < 0) {
        Log::Warn(std::string("text is not drawn: cannot start SDL_ttf: ") + SDL_GetError());
        return false;
    }
    ttf_ = ttf;
    return true;
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
    // Clamped before the key is made, so that sizes out of range share one cache entry.
    pixelSize = std::clamp(pixelSize, 1, 400);
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const char* file = bold ? kBoldFont : kRegularFont;
    TTF_Font* font = ttf_->OpenFont(file, pixelSize);
    if (!font) {
        if (!warned_[bold]) Log::Warn(std::string("text is not drawn: cannot open font ") + file + ": " + SDL_GetError());
        warned_[bold] = true;
    }
    // A font that failed to open is cached as null too, so the file is not tried again at that
    // size.
    fonts_[key] = font;
    return font;
}

SDL_Surface* TextRenderer::Render(const Text& text, float pixelsPerUnit, float wrapWidth) {
    // The negated comparison also turns away NaN. Start comes last, so an empty label does not
    // load the library.
    if (text.text.empty() || !(pixelsPerUnit > 0) || !Start()) return nullptr;
    const FontLibrary& ttf = *ttf_;
    const std::vector<TextRun> runs = text.rich ? ParseRichText(text.text, text.color, text.bold, text.fontSize)
                                                : std::vector<TextRun>{{text.text, text.color, text.bold, text.fontSize}};
    TTF_Font* baseFont = Font(static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)), text.bold);
    if (!baseFont) return nullptr;

    std::vector<Line> lines(1);
    auto place = [&](Piece piece) {
        Line& line = lines.back();
        // A line breaks only after a space, and the new piece counts without its own. With a limit
        // of 100 and 60 used, a piece 45 wide, 40 trimmed, still fits.
        const bool full = wrapWidth > 0 && !line.pieces.empty() && line.pieces.back().breakAfter &&
                          line.width + piece.trimmedWidth > static_cast<int>(wrapWidth);
        if (full) {
            lines.emplace_back();
            if (piece.text.find_first_not_of(' ') == std::string::npos) return;  // no spaces opening a line
        }
        // The last line is fetched again because emplace_back may have moved the lines and left
        // `line` dangling.
        lines.back().width += piece.width;
        lines.back().pieces.push_back(std::move(piece));
    };
    for (const TextRun& run : runs) {
        TTF_Font* font = Font(static_cast<int>(std::lround(run.size * pixelsPerUnit)), run.bold);
        if (!font) continue;
        const SDL_Color color{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), Byte(run.color.a)};
        std::string word;
        auto flush = [&](bool breakAfter) {
            if (word.empty()) return;
            Piece p{word, font, color};
            p.width = Measure(ttf, font, word);
            const size_t end = word.find_last_not_of(' ');
            p.trimmedWidth = end == std::string::npos ? 0 : Measure(ttf, font, word.substr(0, end + 1));
            p.breakAfter = breakAfter;
            place(std::move(p));
            word.clear();
        };
        // Going byte by byte is sound in UTF-8: a space or newline byte never occurs inside a
        // multi-byte character.
        for (const char c : run.text) {
            if (c == '\n') {
                flush(true);
                lines.emplace_back();
            } else if (c == ' ') {
                word += c;
                flush(true);
            } else {
                word += c;
            }
        }
        // The next run may continue this word, so no break is allowed here.
        flush(false);
    }

    int width = 1, height = 0;
    for (Line& line : lines) {
        int lineWidth = 0;
        for (size_t i = 0; i < line.pieces.size(); ++i) {
            const Piece& p = line.pieces[i];
            // The last piece counts without its trailing space, which would otherwise push centred
            // and right-aligned text to the left.
            lineWidth += i + 1 == line.pieces.size() ? p.trimmedWidth : p.width;
            line.height = std::max(line.height, ttf.FontLineSkip(p.font));
            line.ascent = std::max(line.ascent, ttf.FontAscent(p.font));
        }
        // A blank line has no piece to take its height from, so it uses the label's own font.
        if (line.pieces.empty()) {
            line.height = ttf.FontLineSkip(baseFont);
            line.ascent = ttf.FontAscent(baseFont);
        }
        line.width = lineWidth;
        width = std::max(width, lineWidth);
        height += line.height;
    }
    if (height <= 0) return nullptr;

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    const int column = static_cast<int>(text.align) % 3;  // 0 left, 1 centre, 2 right
    int y = 0;
    for (const Line& line : lines) {
        // With a width of 200, a line of 150 starts at 25 when centred and at 50 when
        // right-aligned.
        int x = column == 0 ? 0 : column == 1 ? (width - line.width) / 2 : width - line.width;
        for (const Piece& p : line.pieces) {
            // A piece of spaces draws nothing but still moves x on below.
            if (p.trimmedWidth > 0) {
                if (SDL_Surface* glyphs = ttf.RenderUTF8_Blended(p.font, p.text.c_str(), p.color)) {
                    // The pieces do not overlap, so copying keeps the glyphs' own alpha exactly.
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                    // Puts mixed sizes on one baseline: in a line with ascent 30, a piece with
                    // ascent 20 starts 10 pixels lower.
                    SDL_Rect dst{x, y + line.ascent - ttf.FontAscent(p.font), glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, out, &dst);
                    SDL_FreeSurface(glyphs);
                }
            }
            x += p.width;
        }
        y += line.height;
    }
    return out;
}

}  // namespace engine
