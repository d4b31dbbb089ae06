#pragma once
// Keeps the picture at a fixed aspect ratio on any screen: fits the main camera's viewport to the
// target aspect (the rest of the screen stays black) and publishes ratioWidth, the scale factor
// the menus use to size their rows.

#include "engine/scene.h"

class ScriptCamera : public engine::Behaviour {
public:
    float targetAspectW = 1080;
    float targetAspectH = 1920;
    int ScreenSizeX = 0;  // screen size at the last rescale
    int ScreenSizeY = 0;
    float ratioWidth = 0;  // viewport width in pixels / targetAspectW

    void Start() override;
    void Update() override;
    // Fits the viewport; does nothing while the screen size is unchanged.
    void RescaleCamera();

};
