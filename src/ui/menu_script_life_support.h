#pragma once
// The life-support menu: happiness, the workers against jobs and housing, and the six colony
// indicators with the note that explains each one.

#include <array>

#include "engine/scene.h"

class MenuScriptLifeSupport : public engine::Behaviour {
public:
    // Loads the "menu_life_support" layout (root node "MenuLifeSupport") and adds the controller.
    static MenuScriptLifeSupport& Install(engine::Scene& scene);

    engine::Node* txtTitle = nullptr;
    engine::Node* BtnClose = nullptr;
    engine::Node* BtnClose2 = nullptr;
    engine::Node* ImgHappinessFill = nullptr;
    engine::Node* ImgHappinessIcon = nullptr;
    engine::Node* txtHappinessName = nullptr;
    engine::Node* txtHappinessValue = nullptr;
    std::array<engine::Node*, 4> ImgWorkerFill{};
    std::array<engine::Node*, 4> txtWorkerName{};
    std::array<engine::Node*, 4> txtWorkerValue{};
    engine::Node* txtWaterName = nullptr;
    engine::Node* txtFoodName = nullptr;
    engine::Node* txtOxygenName = nullptr;
    engine::Node* txtCarbonName = nullptr;
    engine::Node* txtHealthName = nullptr;
    engine::Node* txtEducationName = nullptr;
    engine::Node* imgWaterFill = nullptr;
    engine::Node* imgFoodFill = nullptr;
    engine::Node* imgOxygenFill = nullptr;
    engine::Node* imgCarbonFill = nullptr;
    engine::Node* imgHealthFill = nullptr;
    engine::Node* imgEducationFill = nullptr;
    std::array<engine::Node*, 6> txtNote{};

    void Start() override;  // the title, the names and the close buttons' captions
    void Set();             // on opening
    void Tick();            // once per second while open
};
