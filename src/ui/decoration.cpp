/*
 * Moves decorations by elapsed time, the texture per frame and the rotation per fixed step.
 */
#include "ui/decoration.h"

#include <cmath>

#include "engine/time.h"

void QuadParallaxScript::Update() {
    engine::Image* image = node().image ? &*node().image : nullptr;
    if (!image) return;
    // With parallax 2 a full width takes 160 seconds; parallax must not be 0, since it divides.
    const float u = image->uvOffset.x + engine::Time::deltaTime() / 80.f / parallax;
    image->uvOffset.x = u - std::floor(u);  // the same picture, and no precision lost over hours
}

void RotateScript::FixedUpdate() {
    const float angle = speed * engine::Time::fixedDeltaTime;
    if (axis == 1) {
        node().Rotate({0, -1, 0}, angle);
        node().Rotate({-1, 0, 0}, angle);
    } else {
        node().Rotate({0, 0, 1}, angle);
    }
}

void CenterScript::Start() { node().SetLocalPosition({0, 0, 0}); }
