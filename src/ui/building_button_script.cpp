#include "ui/building_button_script.h"

#include "ui/colony_scene.h"
#include "ui/game_view.h"

BuildingButtonScript& BuildingButtonScript::Attach(engine::Scene& scene, engine::Node& button) {
    auto& s = scene.AddBehaviour<BuildingButtonScript>(button);
    s.BtnYes = button.Find("BtnYes");
    s.BtnNo = button.Find("BtnNo");
    return s;
}

void BuildingButtonScript::Start() {
    if (wired_) return;
    wired_ = true;
    if (BtnYes && BtnYes->button) BtnYes->button->AddListener([this] { YesClicked(); });
    if (BtnNo && BtnNo->button) BtnNo->button->AddListener([this] { HideYesNoButtons(); });
}

void BuildingButtonScript::ShowYesNoButtons() {
    if (BtnYes) BtnYes->SetActive(true);
    if (BtnNo) BtnNo->SetActive(true);
}

void BuildingButtonScript::HideYesNoButtons() {
    if (BtnYes) BtnYes->SetActive(false);
    if (BtnNo) BtnNo->SetActive(false);
}

bool BuildingButtonScript::YesNoShown() const { return BtnYes && BtnYes->activeSelf(); }

void BuildingButtonScript::YesClicked() {
    HideYesNoButtons();
    ColonyOf(*this).view().StartBuildingConstruction();
}
