#pragma once
// The colony profile: the level with its progress bar and the four sources of experience, each
// as its counter times the experience one unit of it earns.

#include <array>

#include "engine/scene.h"

class MenuScriptExperience : public engine::Behaviour {
public:
    static constexpr int kSources = 4;

    // Loads the "menu_experience" layout (root node "MenuExperience") and adds the controller to it.
    static MenuScriptExperience& Install(engine::Scene& scene);

    engine::Node* txtTitle = nullptr;
    engine::Node* BtnClose = nullptr;
    engine::Node* BtnClose2 = nullptr;
    std::array<engine::Node*, kSources> txtValue{};  // txtValue0 to txtValue3
    std::array<engine::Node*, kSources + 1> txtName{};  // txtName0 to txtName4
    engine::Node* txtLevel = nullptr;
    engine::Node* txtXP = nullptr;
    engine::Node* imgXP = nullptr;

    void Start() override;  // the title, the names and the close buttons' captions
    // Fills the figures from SaveData.Xp; once, when the menu opens.
    void Set();
};
