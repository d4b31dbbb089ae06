#pragma once
// The objectives menu: the four objectives of the current set with their progress, and the
// button that claims the set's reward once all four are complete.

#include <array>
#include <string>

#include "engine/scene.h"
#include "progress/objectives.h"

class MenuScriptObjectives : public engine::Behaviour {
public:
    static constexpr int kItems = 4;

    // Loads the "menu_objectives" layout (root node "MenuObjectives") and adds the controller to it.
    static MenuScriptObjectives& Install(engine::Scene& scene);

    engine::Node* txtTitle = nullptr;
    engine::Node* txtDesc = nullptr;
    std::array<engine::Node*, kItems> ObjectiveItems{};
    engine::Node* BtnAction = nullptr;

    void Start() override;  // the title, the description and the button captions
    // The four lines and their done marks; the claim button only while the set is complete.
    // On opening and every step while open.
    void SetAndTick();
    // An objective's line: its title, and for counted objectives " (current/target)".
    std::string Label(const Objective& obj) const;
    // Claims the set when all four objectives are complete, then shows the next set.
    void BtnActionClicked();
};
