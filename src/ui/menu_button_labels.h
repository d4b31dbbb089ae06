#pragma once
// The names of the HUD's seven menu buttons and three ship rows, which carry only pictures and
// figures: a name shows above its button while a finger rests on it (a long press) or, on the
// desktop, while the mouse hovers over it. It takes no taps; the press still opens on release.

#include <string>

#include "engine/scene.h"

class MenuButtonLabels : public engine::Behaviour {
public:
    static constexpr float kRestSeconds = 0.5f;  // how long the pointer rests before the name shows

    // Adds the label above everything on the canvas; install it after the menus.
    static MenuButtonLabels& Install(engine::Scene& scene);

    void Start() override;
    void Update() override;

    engine::Node* label = nullptr;  // "MenuButtonLabel", its text in the child "Text"

private:
    const engine::Node* ButtonUnder(engine::Vec2 screenPoint) const;
    void Show(const engine::Node& button, const std::string& name);

    const engine::Node* resting_ = nullptr;
    engine::Vec2 restingAt_{};
    float rested_ = 0.0f;
};
