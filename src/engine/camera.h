#pragma once
// The orthographic camera over the world layer, and the letterbox fit of its viewport.
//
// The viewport is a rectangle of the screen in fractions (x, y from the bottom left). Everything
// outside it is painted black. The world layer shows `orthographicSize` world units from the centre
// to the top of the viewport, centred on the camera's position; the screen-space canvas covers the
// viewport.

#include "engine/geometry.h"

namespace engine {

struct Camera {
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};
    Color background{0, 0, 0, 1};
    // While set, the frame loop fits the viewport to the canvas's reference aspect every frame.
    // A scene that manages its own viewport clears it.
    bool autoFit = true;
};

struct ViewportFit {
    Rect viewport;     // in fractions of the screen
    float widthShare;  // the viewport's width as a fraction of the screen's width
};

// The largest centred viewport of the target aspect (targetW : targetH) on a screen: bars above
// and below on a screen narrower than the target, bars left and right on a wider one.
ViewportFit FitViewport(int screenWidth, int screenHeight, float targetW, float targetH);

// The viewport in screen pixels (origin top left, y down).
Rect ViewportPixels(const Rect& viewport, int screenWidth, int screenHeight);

// Screen pixels per world unit: the viewport's height shows 2 * orthographicSize units.
float PixelsPerUnit(const Camera& camera, int screenWidth, int screenHeight);

// The world point drawn at a screen point (pixels, origin bottom left, y up).
Vec2 ScreenToWorld(const Camera& camera, Vec2 screen, int screenWidth, int screenHeight);

}  // namespace engine
