#pragma once
// Pans and zooms the main camera over the map: an opening zoom from the widest to the closest view
// when the scene starts, then one finger (or the mouse) drags the map along, the point pressed
// staying under it (each axis held inside its limit on its own), and two fingers pinch. Gestures
// that start over a heads-up display element ("Hud" in its name) are left to the interface, and
// everything waits while Lock is set (the menus set it). On the desktop the mouse wheel zooms as
// well.

#include "engine/scene.h"

class PanZoomManager : public engine::Behaviour {
public:
    bool Lock = false;  // the menus hold the map still

    bool gameStart = true;  // the opening zoom is running
    float t = 0;            // its progress, 0 to 1
    float zoomOutMin = 6;   // closest orthographic size
    float zoomOutMax = 16;  // widest orthographic size
    float limitX = 36;
    float limitY = 18;
    float orthographicSize = 1;  // the zoom last applied
    float wheelZoom = 1;         // orthographic size per wheel step (desktop)

    void Update() override;
    // Closer by `increment` (wider when negative), held inside [zoomOutMin, zoomOutMax].
    void Zoom(float increment);
    // Whether an interface element named with "Hud" is under the primary pointer.
    bool IsPointerOverUIObject() const;

};
