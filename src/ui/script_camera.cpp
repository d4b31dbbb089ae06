/*
 * Refits the camera's viewport at the start and on the first frame that finds a new screen size,
 * then derives ratioWidth: a fitted width of 540 pixels against a 1080 target gives 0.5.
 */
#include "ui/script_camera.h"

#include "engine/application.h"

void ScriptCamera::Start() {
    scene().camera().autoFit = false;
    RescaleCamera();
}

void ScriptCamera::Update() { RescaleCamera(); }

void ScriptCamera::RescaleCamera() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (w == ScreenSizeX && h == ScreenSizeY) return;
    scene().camera().autoFit = false;
    const engine::ViewportFit fit = engine::FitViewport(w, h, targetAspectW, targetAspectH);
    scene().camera().viewport = fit.viewport;
    ScreenSizeX = w;
    ScreenSizeY = h;
    ratioWidth = fit.widthShare * static_cast<float>(ScreenSizeX) / targetAspectW;
}

