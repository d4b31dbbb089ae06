/*
 * Fills a panel with the colony's level, its progress and four sources of experience. Install
 * loads the layout and looks up the nodes, Start writes the fixed captions and Set writes the
 * figures from the colony's Xp. Rows are matched by index, so kNames, the sources in Set and the
 * numbered layout nodes must keep one order.
 */
#include "ui/menu_script_experience.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "persist/format.h"
#include "persist/labels.h"
#include "rules/core.h"
#include "sim/save_data.h"
#include "ui/colony_scene.h"
#include "ui/extensions.h"
#include "ui/menu_manager.h"

using engine::Node;

namespace {

using Extensions::SetText;

// A missing node only gives a warning and a null pointer; the menu is still created.
Node* Required(Node& root, const std::string& name) {
    Node* node = root.Find(name);
    if (!node) engine::Log::Warn("profile menu: no node " + name);
    return node;
}

// The label ids of the names, in the order of the counters.
constexpr const char* kNames[] = {"CompletedObjectives", "ConstructedBuildings", "TradeIncome", "HiredWorkers"};
}  // namespace

MenuScriptExperience& MenuScriptExperience::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_experience");
    Node* root = scene.canvas().FindChild("MenuExperience");
    if (!root) {
        engine::Log::Warn("profile menu: the layout has no node \"MenuExperience\"");
        // This node has no children, so each lookup below warns and stays null.
        root = &scene.canvas().CreateChild("MenuExperience");
    }
    MenuScriptExperience& menu = scene.AddBehaviour<MenuScriptExperience>(*root);
    menu.txtTitle = Required(*root, "txtTitle");
    menu.BtnClose = Required(*root, "BtnClose");
    menu.BtnClose2 = Required(*root, "BtnClose2");
    for (int i = 0; i < kSources; ++i) menu.txtValue[static_cast<size_t>(i)] = Required(*root, "txtValue" + std::to_string(i));
    // One name more than there are values: the last, txtName4, is the level's caption.
    for (int i = 0; i <= kSources; ++i) menu.txtName[static_cast<size_t>(i)] = Required(*root, "txtName" + std::to_string(i));
    menu.txtLevel = Required(*root, "txtLevel");
    menu.txtXP = Required(*root, "txtXP");
    menu.imgXP = Required(*root, "imgXP");
    for (Node* close : {menu.BtnClose, menu.BtnClose2})
        if (close && close->button) close->button->AddListener([&menu] { ColonyOf(menu).menus().CloseMenu(); });
    return menu;
}




void MenuScriptExperience::Start() {
    SetText(txtTitle, Format::ToUpper(Labels::Get("ColonyProfile")));
    for (int i = 0; i < kSources; ++i) SetText(txtName[static_cast<size_t>(i)], Labels::Get(kNames[i]));
    SetText(txtName[kSources], Format::ToUpper(Labels::Get("Level")));
    if (BtnClose) SetText(BtnClose->FindChild("Text"), Format::ToUpper(Labels::Get("Close")));
}

void MenuScriptExperience::Set() {
    const XP& xp = ColonyOf(*this).colony().data.Xp;
    const std::pair<float, float> sources[kSources] = {
        {xp.ObjectivesCompleted, Core::XP_MULTIPLIER_OBJECTIVES},
        {xp.ConstructedBuildings, Core::XP_MULTIPLIER_BUILDINGS},
        {xp.TradeIncome, Core::XP_MULTIPLIER_TRADE},
        {xp.WorkersHired, Core::XP_MULTIPLIER_WORKERS},
    };
    for (int i = 0; i < kSources; ++i) {
        const auto [counter, multiplier] = sources[i];
        // The counter is printed as a whole number and the multiplier as it stands, so 12 and 0.5
        // read "12 x 0.5".
        SetText(txtValue[static_cast<size_t>(i)], Format::Composite("{0:0} x {1}", {counter, multiplier}));
    }
    SetText(txtLevel, Format::Number(xp.Level, "0"));
    SetText(txtXP, Format::Number(xp.Value, "0") + "/" + Format::Number(xp.UpperLimit(), "0"));
    // The bar is held between empty and full, while the text above prints the figures as they are.
    if (imgXP && imgXP->image) imgXP->image->fillAmount = std::clamp(xp.Ratio(), 0.0f, 1.0f);
}
