#include "ui/menu_script_alerts.h"

#include <string>

#include "engine/log.h"
#include "persist/format.h"
#include "persist/labels.h"
#include "ui/alert_look.h"
#include "sim/save_data.h"
#include "ui/colony_scene.h"
#include "ui/colors.h"
#include "ui/extensions.h"
#include "ui/icon_sprites.h"
#include "ui/menu_manager.h"

using engine::Node;

namespace {

using Extensions::SetImage;
}  // namespace

MenuScriptAlerts& MenuScriptAlerts::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_alerts");
    Node* root = scene.canvas().FindChild("MenuAlerts");
    if (!root) {
        engine::Log::Warn("alerts menu: the layout has no node \"MenuAlerts\"");
        root = &scene.canvas().CreateChild("MenuAlerts");
    }
    MenuScriptAlerts& menu = scene.AddBehaviour<MenuScriptAlerts>(*root);
    menu.txtTitle = root->FindChild("txtTitle");
    menu.txtNone = root->FindChild("TextNone");
    for (int i = 0; i < kRows; ++i) {
        menu.items[static_cast<size_t>(i)] = root->Find("Item" + std::to_string(i));
        if (!menu.items[static_cast<size_t>(i)]) engine::Log::Warn("alerts menu: no row Item" + std::to_string(i));
    }
    if (Node* close = root->FindChild("BtnClose"); close && close->button)
        close->button->AddListener([&menu] { ColonyOf(menu).menus().CloseMenu(); });
    return menu;
}



void MenuScriptAlerts::Start() {
    if (txtTitle && txtTitle->text) txtTitle->text->text = Format::ToUpper(Labels::Get("Alerts"));
    if (Node* caption = node().FindPath("BtnClose/Text"); caption && caption->text)
        caption->text->text = Format::ToUpper(Labels::Get("Close"));
    if (txtNone && txtNone->text) txtNone->text->text = Labels::Get("ALERTS_NONE");
}

void MenuScriptAlerts::SetAndTick() {
    const auto& alerts = ColonyOf(*this).colony().data.Alerts;
    bool any = false;
    for (int i = 0; i < kRows; ++i) {
        const Alert copy = alerts[static_cast<size_t>(i)];
        const bool used = copy.Type != Enums::AlertType::NONE;
        any = any || used;
        Node* row = items[static_cast<size_t>(i)];
        if (!row) continue;
        row->SetActive(used);
        if (used) FillItem(i, copy);
    }
    // A blank panel reads as a broken one; say the list is empty.
    if (txtNone) txtNone->SetActive(!any);
}

void MenuScriptAlerts::FillItem(int i, const Alert& alert) {
    Node* row = (i >= 0 && i < kRows) ? items[static_cast<size_t>(i)] : nullptr;
    if (!row) return;
    SetImage(row->Find("ImageAlert"), IconSprites::Resolve(AlertLook::AlertIcon(alert.Type)));
    SetImage(row->Find("ImageIcon"), IconSprites::Resolve(AlertLook::AlertIconResource(alert.Type, alert.ResourceType)));
    const engine::Color color = Colors::Of(AlertLook::AlertColor(alert.Type));
    if (Node* title = row->Find("TextTitle"); title && title->text) {
        title->text->text = alert.BuildingTitle();
        title->text->color = color;
    }
    if (Node* desc = row->Find("TextDesc"); desc && desc->text)
        desc->text->text = AlertLook::AlertDescription(alert.Type, alert.ResourceType);
    if (Node* stamp = row->Find("TextTimestamp"); stamp && stamp->text) stamp->text->color = color;
}
