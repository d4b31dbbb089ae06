#pragma once
// Fitting a label into its box: the layout's font size is the largest a text gets, and a longer
// one (German, Russian) shrinks until the engine's text renderer draws it inside the box, wrapped
// where the label wraps. Padding spaces at the end draw nothing and take no room. Results are
// remembered per text, box and size, so refitting an unchanged label costs a lookup.

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/parts.h"
#include "engine/scene.h"

// The smallest text anyone should have to read: canvas units at the 1080 x 1920 reference (the
// canvas scales with the window, so it stays the same share of the screen everywhere).
inline constexpr float kLegibleFontSize = 22;

// The largest font size from `largest` down to `smallest` (in steps of half a unit) at which
// `text` fits `box` when drawn at `pixelsPerUnit` screen pixels per unit. `smallest` when even
// that is too big; `largest` when there is nothing to measure with.
float FitFontSize(const engine::Text& text, float largest, engine::Vec2 box, float smallest,
                  float pixelsPerUnit = 1);

// The same for a plain label of this text, boldness and wrapping.
float FitFontSize(const std::string& text, float size, engine::Vec2 box, bool bold, bool wrap, float minSize,
                  float pixelsPerUnit = 1);

// The height of a label of this text wrapped at `width`, in the same units as its font size, as
// the text renderer draws it at `pixelsPerUnit` screen pixels per unit.
float WrappedHeight(const std::string& text, float size, float width, bool bold, float pixelsPerUnit = 1);

// The player's text size as a factor of every label's font size (1, 1.25 or 1.5).
float TextSizeFactor();

// The size a label was given before SizeLabel drew it larger: what a controller that grows a box
// with its text multiplies by TextSizeFactor().
float GivenFontSize(const engine::Text& text);

// Sets a shown label's font size for the text size `factor`: its given size (from the layout or
// its controller) times the factor, shrunk back towards the given size as far as it must to fit
// its box, wrapped where it wraps, at one unit per pixel and at `pixelsPerUnit`; never below the
// given size, so at worst it shows as at 100 %.
void SizeLabel(engine::Node& label, float factor, float pixelsPerUnit);

// Sets the scene's label sizer (Scene::sizeLabel) to SizeLabel at the player's text size and the
// scene's canvas scale: every screen of the game sizes its labels the same way.
void SizeLabelsByTextSize(engine::Scene& scene);
