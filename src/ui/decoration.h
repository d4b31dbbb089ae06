#pragma once
// Small decoration components: a background texture that scrolls sideways, an object that turns
// slowly, an object put at its parent's origin when the scene starts.

#include "engine/scene.h"

// Scrolls its image's texture: one texture width every 80 x parallax seconds.
class QuadParallaxScript : public engine::Behaviour {
public:
    float parallax = 2;
    void Update() override;
};

// Turns its object by `speed` degrees per second at the fixed step: about the forward axis, or,
// with axis 1, about the downward and then the leftward axis.
class RotateScript : public engine::Behaviour {
public:
    float speed = 1;
    int axis = 0;
    void FixedUpdate() override;
};

class CenterScript : public engine::Behaviour {
public:
    void Start() override;
};
