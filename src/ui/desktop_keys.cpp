/*
 * Turns number keys into taps on HUD buttons found by name, once the colony has started up.
 */
#include "ui/desktop_keys.h"

#include "engine/input.h"
#include "ui/colony_scene.h"
#include "ui/game_view.h"

using engine::Input;
using engine::Key;

DesktopKeys& DesktopKeys::Install(engine::Scene& scene) { return scene.AddBehaviour<DesktopKeys>(scene.canvas()); }

void DesktopKeys::Update() {
    ColonyScene& scene = ColonyOf(*this);
    if (!scene.StartedUp()) return;
    int n = 0;
    for (const char* name : kMenuButtons) {
        // Needs consecutive digit key codes; n advances even for keys not pressed, keeping step
        // with the names.
        const Key key = static_cast<Key>(static_cast<int>(Key::Digit1) + n++);
        if (!Input::GetKeyDown(key)) continue;
        if (engine::Node* button = scene.Find(name)) scene.ClickAsTap(*button);
    }
    if (Input::GetKeyDown(Key::Space)) scene.view().TogglePause();
}
