#pragma once
// The optional parts a screen object can carry besides its rectangle: an image, a text label, a
// button, pointer handlers. (The animator and the particle burst have their own headers.)

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Sprite;

// How an image is cut when its fill amount is below 1.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A picture: a sprite tinted by a colour, or a plain rectangle of that colour. A sprite that was
// asked for but could not be found draws nothing.
struct Image {
    Sprite* sprite = nullptr;
    bool flat = false;  // no sprite wanted: draw the rectangle in `color`
    Color color;

    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  // 0 to 1
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Nine-slice borders in sprite pixels (left, top, right, bottom); all zero draws the sprite whole.
    float slice[4] = {0, 0, 0, 0};
    // Texture scroll in fractions of the texture (wraps around), for moving backgrounds.
    Vec2 uvOffset;

    bool raycastTarget = true;
    // Above 0, a hit test takes only the points where the picture itself (not its tint) is at
    // least this opaque; a flat image counts its colour's alpha, an image without a sprite none.
    float alphaHit = 0;

    void SetSprite(Sprite* s) {
        sprite = s;
        flat = false;
    }
    bool Sliced() const { return slice[0] > 0 || slice[1] > 0 || slice[2] > 0 || slice[3] > 0; }
};

// The part of the unit square (u to the right, v up) that an image's fill shows, as a triangle fan
// around its first point. Empty when nothing shows; the whole square when the fill is complete.
std::vector<Vec2> FillShape(FillMethod method, int origin, bool clockwise, float amount);

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label laid out inside the object's rectangle. With `rich` set the rich-text tags of
// rich_text.h apply; otherwise the text is shown as it stands.
struct Text {
    std::string text;
    float fontSize = 36;  // in the units of the object's layer (canvas units on the canvas)
    Color color;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool wrap = true;  // break lines at spaces to fit the rectangle's width
    bool rich = true;
    bool raycastTarget = false;
    // Kept by a scene's label sizer (Scene::sizeLabel): the size it was given and the size it
    // drew at, so a size set since is taken as the new given one.
    float givenSize = 0;
    float sizedTo = 0;
};

// A clickable control. Its image (if any) is tinted while it is pressed or not interactable.
struct Button {
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<std::function<void()>> onClick;
    bool pressed = false;  // held down right now (kept by the event system)

    void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
    void RemoveAllListeners() { onClick.clear(); }
    // Runs the handlers in the order they were added (a copy, so handlers may change the list).
    void Click() const {
        const auto handlers = onClick;
        for (const auto& h : handlers) h();
    }
};

// A line chart over the object's rectangle: each line's values from left (oldest) to right
// (newest), scaled between the lowest and highest value of all lines, over two axes (left and
// bottom) and, when 0 lies inside the range, a zero line. The labels are the owner's: Range()
// and Points() say where they go.
struct ChartLine {
    std::vector<float> values;
    Color color;
};

struct LineChart {
    std::vector<ChartLine> lines;
    // Places across the rectangle; a line with fewer values ends at the right edge. 0: the
    // longest line's count.
    int span = 0;
    float lineWidth = 4;  // in the object's units
    Color axisColor{1, 1, 1, 0.45f};
    bool withZero = false;  // keeps 0 inside the range

    struct Range {
        float min = 0, max = 0;
    };
    // The lowest and highest value of all lines (nothing: 0 to 0).
    Range Extent() const;
    // The range drawn: the extent, widened to hold 0 when withZero, and to a height of 1 when flat.
    Range Drawn() const;
    // A line's points in the rectangle's own space.
    std::vector<Vec2> Points(size_t line, const Rect& rect) const;
    // The height of a value in the rectangle.
    float Y(float value, const Rect& rect) const;
};

// Pointer-down and pointer-up handlers of an object that is not a button (a map area, say).
struct PointerHandlers {
    std::vector<std::function<void()>> onDown, onUp;
};

}  // namespace engine
