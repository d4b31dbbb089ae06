#pragma once
// The other way to pan and zoom the map: scales and moves the map object itself (with the two
// background quads) instead of the camera. An opening zoom follows a quarter circle up to 95 % of
// `radius`; afterwards gestures act only between the map area's pointer-down and pointer-up.

#include "engine/scene.h"

class TouchMoveScript : public engine::Behaviour {
public:
    static bool isDown;  // a finger is down on the map area

    bool startCompleted = false;
    float zoomDivider = 10;
    float panDivider = 5;
    float zoomValue = 1;
    float x = 0;
    float radius = 1.5f;
    engine::Node* quad1 = nullptr;
    engine::Node* quad2 = nullptr;
    float wheelZoom = 0.1f;  // scale per wheel step (desktop)

    void Update() override;
    void StartZoom();
    void PanZoom();
    void Zoom(float value);
    // Bound to the map area's pointer-down and pointer-up.
    void PointerDown() { isDown = true; }
    void PointerUp() { isDown = false; }

    static void Reset();
};
