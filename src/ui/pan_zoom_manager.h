#pragma once
// Pans and zooms the main camera over the map: an opening zoom from the widest to the closest view
// when the scene starts, then one finger (or the mouse) drags the map along, the point pressed
// staying under it (each axis held inside its limit on its own), and two fingers pinch. Gestures
// that start over a heads-up display element ("Hud" in its name) are left to the interface, and
// everything waits while Lock is set (the menus set it). On the desktop the mouse wheel zooms as
// well, the arrows and W A S D pan while held and + and - zoom a wheel step. The walkthrough can glide the camera to a place and later back.

#include <optional>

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
    // A held pan key moves the camera this many orthographic sizes a second.
    static constexpr float kKeyPanViews = 1.5f;

    void Update() override;
    // Closer by `increment` (wider when negative), held inside [zoomOutMin, zoomOutMax].
    void Zoom(float increment);
    // Whether an interface element named with "Hud" is under the primary pointer.
    bool IsPointerOverUIObject() const;

    // Glides the camera to `target` (held inside the limits) and to the orthographic size `size`
    // (held inside the zoom range), eased in and out over kGlideSeconds. GlideBack then glides to
    // where this glide began, unless the player has moved the map since: a finger that pans or
    // pinches ends both.
    void GlideTo(engine::Vec2 target, float size);
    void GlideBack();
    // True on every frame the glide moved the camera.
    bool Gliding() const { return glide_.has_value(); }
    static constexpr float kGlideSeconds = 0.5f;

private:
    struct Place {
        engine::Vec2 position;
        float size = 0;
    };
    struct Glide {
        Place from, to;
        float t = 0;  // 0 to 1
    };
    void Keys();
    Place Here() const;
    void StepGlide();
    void MovedByPlayer();
    std::optional<Glide> glide_;
    std::optional<Place> home_;  // where GlideBack goes

};
