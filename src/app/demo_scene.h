#pragma once
// The engine's demo scene: a small isometric field under the panning camera and a canvas that
// shows every kind of screen part (sliced panels, rich text, the three fills, buttons, the
// animator's effects, a particle burst, a sound). It stands in for the game's scenes until they
// exist, so the window, --script and --screenshot have something to show.

#include <memory>

#include "engine/audio.h"
#include "engine/scene.h"

class DemoScene : public engine::Scene {
public:
    void Build() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void Tapped();
    void ToggleFlash();
    void ToggleDrawer();

    int taps_ = 0;
    int backs_ = 0;
    bool flash_ = false;
    bool drawer_ = false;
    engine::AudioSource click_;
};
