/*
 * Runs a slot button's yes and no choice and its place in the drawing order. Attach looks up the
 * child nodes and Start wires their taps to the game view. Showing the choice moves the button to
 * the end of its container, and hiding it moves the button back to its slot index. Missing child
 * nodes are tolerated.
 */
#include "ui/building_button_script.h"

#include "ui/colony_scene.h"
#include "ui/game_view.h"

BuildingButtonScript& BuildingButtonScript::Attach(engine::Scene& scene, engine::Node& button, int slot) {
    auto& s = scene.AddBehaviour<BuildingButtonScript>(button);
    s.BtnYes = button.Find("BtnYes");
    s.BtnNo = button.Find("BtnNo");
    s.Roof = button.Find("Roof");
    s.slot = slot;
    return s;
}

void BuildingButtonScript::Start() {
    // A second Start would add the listeners again, and one tap would then act twice.
    if (wired_) return;
    wired_ = true;
    if (BtnYes && BtnYes->button) BtnYes->button->AddListener([this] { YesClicked(); });
    // Through the map, so that the place's preview goes with the buttons.
    if (BtnNo && BtnNo->button) BtnNo->button->AddListener([this] { ColonyOf(*this).view().HideYesNoButtons(slot); });
}

void BuildingButtonScript::SetRoof(engine::Sprite* picture) {
    if (Roof && Roof->image) Roof->image->SetSprite(picture);
}

void BuildingButtonScript::ShowYesNoButtons() {
    if (BtnYes) BtnYes->SetActive(true);
    if (BtnNo) BtnNo->SetActive(true);
    PlaceAmongSlots(-1);
}

void BuildingButtonScript::HideYesNoButtons() {
    if (BtnYes) BtnYes->SetActive(false);
    if (BtnNo) BtnNo->SetActive(false);
    PlaceAmongSlots(slot);
}

void BuildingButtonScript::PlaceAmongSlots(int index) {
    engine::Node* container = node().parent();
    if (!container) return;
    const auto& siblings = container->children();
    const int last = static_cast<int>(siblings.size()) - 1;
    // A negative index or one past the end means the last place.
    const int to = index < 0 || index > last ? last : index;
    // Already in place, so the node isn't taken out and put back for nothing.
    if (siblings[static_cast<size_t>(to)].get() == &node()) return;
    // With five buttons last is 4; once this one is out four remain, so inserting at 4 appends it.
    auto self = container->RemoveChild(node());
    container->AddChild(std::move(self), to);
}

bool BuildingButtonScript::YesNoShown() const { return BtnYes && BtnYes->activeSelf(); }

void BuildingButtonScript::YesClicked() {
    GameView& view = ColonyOf(*this).view();
    // The choice is closed first, then the view starts the building at the place it holds itself,
    // as no slot is passed.
    view.HideYesNoButtons(slot);
    view.StartBuildingConstruction();
}
