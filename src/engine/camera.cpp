#include "engine/camera.h"

namespace engine {

ViewportFit FitViewport(int screenWidth, int screenHeight, float targetW, float targetH) {
    const float scale = (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) / (targetW / targetH);
    if (scale < 1) return {{0, (1 - scale) / 2, 1, scale}, 1};
    const float widthShare = 1 / scale;
    return {{(1 - widthShare) / 2, 0, widthShare, 1}, widthShare};
}

Rect ViewportPixels(const Rect& viewport, int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    return {viewport.x * w, (1 - viewport.y - viewport.h) * h, viewport.w * w, viewport.h * h};
}

}  // namespace engine
