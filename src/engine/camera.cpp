/*
 * Places the world layer on the screen and maps pixels back to it: ScreenToWorld takes its scale
 * from PixelsPerUnit, which reads the viewport's height from ViewportPixels.
 */
#include "engine/camera.h"

namespace engine {

ViewportFit FitViewport(int screenWidth, int screenHeight, float targetW, float targetH) {
    // For a 2:1 target, a 1000 x 1000 screen gives 0.5: full width, half the height, starting at y
    // 0.25.
    const float scale = (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) / (targetW / targetH);
    if (scale < 1) return {{0, (1 - scale) / 2, 1, scale}, 1};
    const float widthShare = 1 / scale;
    return {{(1 - widthShare) / 2, 0, widthShare, 1}, widthShare};
}

Rect ViewportPixels(const Rect& viewport, int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    // The viewport's y counts from the bottom, so its top edge lies 1 - y - h below the screen's
    // top.
    return {viewport.x * w, (1 - viewport.y - viewport.h) * h, viewport.w * w, viewport.h * h};
}

float PixelsPerUnit(const Camera& camera, int screenWidth, int screenHeight) {
    // Zero marks a camera without a usable size; ScreenToWorld then answers the camera's position
    // instead of dividing by zero.
    if (camera.orthographicSize <= 0) return 0;
    return ViewportPixels(camera.viewport, screenWidth, screenHeight).h / (2 * camera.orthographicSize);
}

namespace {
// The viewport's centre, where the camera's position is drawn, with y up.
Vec2 ViewportCentre(const Rect& viewport, int screenWidth, int screenHeight) {
    return {(viewport.x + viewport.w / 2) * static_cast<float>(screenWidth),
            (viewport.y + viewport.h / 2) * static_cast<float>(screenHeight)};
}
}  // namespace

Vec2 ScreenToWorld(const Camera& camera, Vec2 screen, int screenWidth, int screenHeight) {
    const float ppu = PixelsPerUnit(camera, screenWidth, screenHeight);
    if (ppu <= 0) return {camera.position.x, camera.position.y};
    // Both points have y up here, so no flip is needed.
    const Vec2 off = (screen - ViewportCentre(camera.viewport, screenWidth, screenHeight)) * (1 / ppu);
    return {camera.position.x + off.x, camera.position.y + off.y};
}

}  // namespace engine
