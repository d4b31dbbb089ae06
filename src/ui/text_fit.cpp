#include "ui/text_fit.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/sdl/text_render.h"
#include "persist/settings.h"

namespace {

bool Fits(engine::TextRenderer& renderer, const engine::Text& text, engine::Vec2 room, float pixelsPerUnit) {
    SDL_Surface* s = renderer.Render(text, pixelsPerUnit, text.wrap ? room.x : 0.0f);
    if (!s) return true;  // nothing drawn, nothing to overflow
    const bool fits = static_cast<float>(s->w) <= room.x && static_cast<float>(s->h) <= room.y;
    SDL_FreeSurface(s);
    return fits;
}

}  // namespace

namespace {

float Fit(const engine::Text& label, float largest, engine::Vec2 box, float smallest, float pixelsPerUnit,
          bool padded) {
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
    smallest = std::min(smallest, largest);
    engine::Text text = label;
    if (!padded) text.text.erase(text.text.find_last_not_of(' ') + 1);
    if (text.text.find_first_not_of(' ') == std::string::npos) return largest;
    // Nothing measured is remembered, so that a later run in this process that draws measures.
    if (engine::TextRenderer::Unseen()) return largest;

    const auto key = fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}", text.text, box.x, box.y, largest, smallest,
                                 pixelsPerUnit, text.bold, text.wrap, text.rich);
    static std::map<std::string, float> known;
    if (const auto it = known.find(key); it != known.end()) return it->second;

    static engine::TextRenderer renderer;
    const engine::Vec2 room{box.x * pixelsPerUnit, box.y * pixelsPerUnit};
    auto fitsAt = [&](float size) {
        text.fontSize = size;
        return Fits(renderer, text, room, pixelsPerUnit);
    };
    float size = largest;
    if (!fitsAt(largest)) {
        // Halves of a unit between the smallest (taken when nothing fits) and the largest; a
        // smaller font never takes more room, so the search halves the range each time.
        int low = 0, high = static_cast<int>(std::floor((largest - smallest) * 2));
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (fitsAt(smallest + static_cast<float>(mid) * 0.5f))
                low = mid;
            else
                high = mid - 1;
        }
        size = smallest + static_cast<float>(low) * 0.5f;
    }
    if (known.size() > 4096) known.clear();  // stock figures keep changing; keep the memory small
    known[key] = size;
    return size;
}

engine::Text PlainLabel(const std::string& text, float size, bool bold, bool wrap) {
    engine::Text label;
    label.text = text;
    label.fontSize = size;
    label.bold = bold;
    label.wrap = wrap;
    label.rich = false;
    return label;
}

}  // namespace

float FitFontSize(const engine::Text& label, float largest, engine::Vec2 box, float smallest, float pixelsPerUnit) {
    return Fit(label, largest, box, smallest, pixelsPerUnit, false);
}

float FitFontSize(const std::string& text, float size, engine::Vec2 box, bool bold, bool wrap, float minSize,
                  float pixelsPerUnit) {
    return FitFontSize(PlainLabel(text, size, bold, wrap), size, box, minSize, pixelsPerUnit);
}

float WrappedHeight(const std::string& text, float size, float width, bool bold, float pixelsPerUnit) {
    if (text.empty() || !(width > 0)) return 0;
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
    if (engine::TextRenderer::Unseen()) return size * 1.25f;  // one line, as with no font
    const auto key = fmt::format("{}|{}|{}|{}|{}", text, size, width, bold, pixelsPerUnit);
    static std::map<std::string, float> known;
    if (const auto it = known.find(key); it != known.end()) return it->second;
    const engine::Text label = PlainLabel(text, size, bold, true);
    static engine::TextRenderer renderer;
    // Lines break where they break on this screen: a small font is relatively wider.
    float height = size * 1.25f;  // no font to measure with: one line
    if (SDL_Surface* s = renderer.Render(label, pixelsPerUnit, width * pixelsPerUnit)) {
        height = static_cast<float>(s->h) / pixelsPerUnit;
        SDL_FreeSurface(s);
    }
    if (known.size() > 4096) known.clear();
    known[key] = height;
    return height;
}

float TextSizeFactor() {
    Settings::Initialize();
    return static_cast<float>(Settings::Values->TextSize) / 100.0f;
}

float GivenFontSize(const engine::Text& text) {
    return text.fontSize != text.sizedTo ? text.fontSize : text.givenSize;
}

void SizeLabel(engine::Node& label, float factor, float pixelsPerUnit) {
    engine::Text& text = *label.text;
    // A size set since this last drew is the label's new given size.
    const float given = text.givenSize = GivenFontSize(text);
    float size = given;
    if (factor > 1) {
        const engine::Vec2 box = label.Size();
        // Padding spaces kept: a text typed out letter by letter fills them, and wrapped they
        // take lines at a larger size.
        size = Fit(text, given * factor, box, given, 1, true);
        if (pixelsPerUnit > 0 && pixelsPerUnit != 1) size = std::min(size, Fit(text, size, box, given, pixelsPerUnit, true));
    }
    text.fontSize = text.sizedTo = size;
}

void SizeLabelsByTextSize(engine::Scene& scene) {
    scene.sizeLabel = [&scene](engine::Node& label) { SizeLabel(label, TextSizeFactor(), scene.CanvasScale()); };
}
