/*
 * Scales and shifts the node on each Update, in two phases. Until startCompleted is set, StartZoom
 * raises the scale along its curve; from then on PanZoom turns wheel and touch input into a new
 * zoomValue or position. Both hand the scale to Zoom, which also resizes the quads.
 */
#include "ui/touch_move_script.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/time.h"

using engine::Input;

bool TouchMoveScript::isDown = false;

void TouchMoveScript::Update() {
    if (!startCompleted) {
        StartZoom();
    } else {
        PanZoom();
    }
}

// With the default radius of 1.5 the first step drops the scale from 1 to about 0.145, and step
// 148 passes the limit of 1.425; the call after that ends the phase.
void TouchMoveScript::StartZoom() {
    if (zoomValue >= 0.95f * radius) {
        startCompleted = true;
        return;
    }
    x += 0.007f;
    zoomValue = std::sqrt(2.f * radius * x - x * x);
    Zoom(zoomValue);
}

void TouchMoveScript::PanZoom() {
    if (Input::mouseScrollDelta() != 0) {
        zoomValue = std::clamp(zoomValue + Input::mouseScrollDelta() * wheelZoom, 0.5f, 2.f);
        Zoom(zoomValue);
    }
    if (!isDown) return;
    if (Input::touchCount() == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Moved) {
        const engine::Vec2 d = Input::GetTouch(0).deltaPosition;
        const float dt = engine::Time::deltaTime();
        const engine::Vec3 p = node().LocalPosition();
        node().SetLocalPosition({p.x + d.x * dt / panDivider, p.y + d.y * dt / panDivider, p.z});
    } else if (Input::touchCount() == 2) {
        const engine::Touch& a = Input::GetTouch(0);
        const engine::Touch& b = Input::GetTouch(1);
        const float prev = engine::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float cur = engine::Distance(a.position, b.position);
        // Fingers 100 further apart than before add 100 / 10 * 0.01 = 0.1 to the scale.
        zoomValue = std::clamp(zoomValue + (cur - prev) / zoomDivider * 0.01f, 0.5f, 2.f);
        Zoom(zoomValue);
    }
}

void TouchMoveScript::Zoom(float value) {
    node().localScale = {value, value, 0};
    // The quads measure 27.676 x 13.838 at scale 1.5 and 22 x 11 at scale 0.5.
    const engine::Vec3 quad{27.676f - 5.676f * (1.5f - value), 13.838f - 2.838f * (1.5f - value), 0};
    if (quad1) quad1->localScale = quad;
    if (quad2) quad2->localScale = quad;
}

void TouchMoveScript::Reset() { isDown = false; }
