/*
 * Fills the objectives panel from the colony's save data and hands in a completed set. Install
 * looks up the nodes under the layout root and wires the buttons, and Start writes the captions
 * that stay the same while the menu lives. SetAndTick rebuilds the lines from data.objectiveSet
 * and data.objectiveStates and keeps no copy of them. A successful claim therefore only has to
 * call SetAndTick again to show the new state.
 */
#include "ui/menu_script_objectives.h"

#include "engine/log.h"
#include "persist/format.h"
#include "persist/labels.h"
#include "progress/objective_check.h"
#include "sim/save_data.h"
#include "ui/colony_scene.h"
#include "ui/extensions.h"
#include "ui/hud_manager.h"
#include "ui/icon_sprites.h"
#include "ui/menu_manager.h"

using engine::Node;

namespace {

using Extensions::SetText;
}  // namespace

MenuScriptObjectives& MenuScriptObjectives::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_objectives");
    Node* root = scene.canvas().FindChild("MenuObjectives");
    if (!root) {
        engine::Log::Warn("objectives menu: the layout has no node \"MenuObjectives\"");
        // With this bare substitute the child lookups below find nothing and the fields stay null,
        // which is why the later methods test their nodes before use.
        root = &scene.canvas().CreateChild("MenuObjectives");
    }
    MenuScriptObjectives& menu = scene.AddBehaviour<MenuScriptObjectives>(*root);
    menu.txtTitle = root->FindChild("txtTitle");
    menu.txtDesc = root->FindChild("txtDesc");
    for (int i = 0; i < kItems; ++i) {
        Node*& item = menu.ObjectiveItems[static_cast<size_t>(i)];
        // Item names count from zero, Item0 to Item3, and the same index picks the objective and
        // its state in SetAndTick.
        item = root->Find("Item" + std::to_string(i));
        if (!item) engine::Log::Warn("objectives menu: no item Item" + std::to_string(i));
    }
    menu.BtnAction = root->FindChild("BtnAction");
    if (menu.BtnAction && menu.BtnAction->button)
        menu.BtnAction->button->AddListener([&menu] { menu.BtnActionClicked(); });
    for (const char* name : {"BtnClose", "BtnClose2"})
        if (Node* close = root->FindChild(name); close && close->button)
            close->button->AddListener([&menu] { ColonyOf(menu).menus().CloseMenu(); });
    return menu;
}




void MenuScriptObjectives::Start() {
    SetText(txtTitle, Format::ToUpper(Labels::Get("Objectives")));
    SetText(txtDesc, Labels::Get("MENU_OBJECTIVE_DESC"));
    if (BtnAction) SetText(BtnAction->FindChild("Text"), Format::ToUpper(Labels::Get("ClaimReward")));
    SetText(node().FindPath("BtnClose/Text"), Format::ToUpper(Labels::Get("Close")));
}

void MenuScriptObjectives::SetAndTick() {
    const SaveData& data = ColonyOf(*this).colony().data;
    // Past the last set the file holds, line 0 says so, the other lines are empty and go.
    const bool allDone = Objectives::Collection() && !Objectives::HasSet(data.objectiveSet);
    for (int i = 0; i < kItems; ++i) {
        Node* item = ObjectiveItems[static_cast<size_t>(i)];
        if (!item) continue;
        const std::string line = Label(Objectives::Get(data.objectiveSet, i));
        item->SetActive(!line.empty());
        SetText(item->FindChild("Text"), line);
        // Past the last set the saved states are not read; the state counts as 1, so the closing
        // line carries icon_Objective1. Any saved state other than 1 maps to icon_Objective0.
        const int state = allDone ? 1 : data.objectiveStates[static_cast<size_t>(i)];
        if (Node* image = item->FindChild("Image"); image && image->image)
            image->image->SetSprite(IconSprites::IconSprite("icon_Objective" + std::to_string(state == 1 ? 1 : 0)));
    }
    // Nothing is left to complete, so the call to complete them goes with the sets.
    if (txtDesc) txtDesc->SetActive(!allDone);
    if (BtnAction) BtnAction->SetActive(data.IsObjectivesCompleted());
}

std::string MenuScriptObjectives::Label(const Objective& obj) const { return Objectives::Label(obj, ColonyOf(*this).colony()); }

void MenuScriptObjectives::BtnActionClicked() {
    // A refused claim leaves the HUD and the list untouched.
    if (!ObjectiveCheck::Claim(ColonyOf(*this).colony())) return;
    // The reward shows in the credits at once, and the next set's objectives in the list.
    ColonyOf(*this).hud().UpdateHUD();
    SetAndTick();
}
