/*
 * Shows the trade ship's upgrades as four numbered rows and sells the next level of each. Install
 * collects the nodes of every row into arrays by index and wires the buttons; Set fills levels,
 * prices and bars from the colony's Spaceship2. A tap goes through one of four small methods to
 * Buy, which leaves the decision to SpaceshipUpgrades and redraws through Set after a purchase.
 */
#include "ui/menu_script_spaceship_upgrade.h"

#include <string>

#include "persist/format.h"
#include "persist/labels.h"
#include "sim/save_data.h"
#include "trade/upgrades.h"
#include "ui/colony_scene.h"
#include "ui/menu_manager.h"
#include "ui/trade_menu_nodes.h"

using namespace TradeMenuNodes;

namespace {
}  // namespace

MenuScriptSpaceshipUpgrade& MenuScriptSpaceshipUpgrade::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_spaceship_upgrade");
    engine::Node& root = PanelRoot(scene.canvas(), "MenuSpaceshipUpgrade");
    auto& menu = scene.AddBehaviour<MenuScriptSpaceshipUpgrade>(root);

    menu.BtnClose = &NeedButton(root, "BtnClose");
    menu.BtnClose2 = &NeedButton(root, "BtnClose2");
    menu.BtnCargo = &NeedButton(root, "BtnCargo");
    menu.txtTitle = &NeedText(root, "txtTitle");
    // The layout must hold a full set of nodes for each row, named by number: row 2 needs
    // "btnUpgrade2", "imgFill2" and so on.
    for (int i = 0; i < kUpgrades; ++i) {
        const std::string n = std::to_string(i);
        menu.btnUpgrade[i] = &NeedButton(root, "btnUpgrade" + n);
        menu.imgFill[i] = &NeedImage(root, "imgFill" + n);
        menu.txtTitles[i] = &NeedText(root, "txtTitle" + n);
        menu.txtDesc[i] = &NeedText(root, "txtDesc" + n);
        menu.txtLevel[i] = &NeedText(root, "txtLevel" + n);
        menu.txtPrice[i] = &NeedText(root, "txtPrice" + n);
    }

    menu.BtnClose->button->AddListener([&menu] { ColonyOf(menu).menus().CloseMenu(); });
    menu.BtnClose2->button->AddListener([&menu] { ColonyOf(menu).menus().CloseMenu(); });
    menu.BtnCargo->button->AddListener([&menu] { ColonyOf(menu).menus().OpenMenu(Enums::Menu::SpaceshipCargo2); });
    MenuScriptSpaceshipUpgrade* m = &menu;
    // Row i displays Level(ship, i), so this order must match the values of the constants the four
    // methods pass to Buy; otherwise a button would sell another row's upgrade.
    menu.btnUpgrade[0]->button->AddListener([m] { m->UpgradeSlotCapacity(); });
    menu.btnUpgrade[1]->button->AddListener([m] { m->UpgradeFuelCapacity(); });
    menu.btnUpgrade[2]->button->AddListener([m] { m->UpgradeFuelConsumption(); });
    menu.btnUpgrade[3]->button->AddListener([m] { m->UpgradeTime(); });
    // Fixed texts only. Levels, prices and bars wait for Set, which needs the colony's ship.
    menu.Captions();
    return menu;
}



void MenuScriptSpaceshipUpgrade::Captions() {
    // Title and buttons in capitals, as every other panel has them.
    texts_.Set(*txtTitle, Format::ToUpper(Labels::Get("SpaceshipUpgrade")));
    texts_.Caption(*BtnCargo, Format::ToUpper(Labels::Get("UPGRADE_CARGO")));
    texts_.Caption(*BtnClose2, Format::ToUpper(Labels::Get("CARGO_CLOSE")));
    // The row number completes the label ids, so each row needs its own name and description
    // label, such as "SPACESHIP_UPGRADE_NAME0".
    for (int i = 0; i < kUpgrades; ++i) {
        texts_.Set(*txtTitles[i], Labels::Get("SPACESHIP_UPGRADE_NAME" + std::to_string(i)));
        texts_.Set(*txtDesc[i], Labels::Get("SPACESHIP_UPGRADE_DESC" + std::to_string(i)));
        texts_.Caption(*btnUpgrade[i], Format::ToUpper(Labels::Get("UPGRADE_BUY")));
    }
}

// Reads everything afresh from the ship and keeps no copy of the levels, so it serves both for
// opening the panel and for redrawing after a purchase.
void MenuScriptSpaceshipUpgrade::Set() {
    Captions();  // the language may have changed since the last opening
    Spaceship& ship = ColonyOf(*this).colony().data.Spaceship2;
    for (int i = 0; i < kUpgrades; ++i) {
        // Level hands back a pointer that is dereferenced at once, so it must know every index
        // below kUpgrades.
        const int n = *SpaceshipUpgrades::Level(ship, i);
        texts_.Set(*txtLevel[i], std::to_string(n) + "/" + std::to_string(SpaceshipUpgrades::MaxLevel));
        texts_.Set(*txtPrice[i], Format::Number(Price(n), "0"));
        // Both sides are cast because whole-number division would give 0 below the top level. With
        // a maximum of 10, level 3 would fill 0.3 of the bar.
        imgFill[i]->image->fillAmount =
            static_cast<float>(n) / static_cast<float>(SpaceshipUpgrades::MaxLevel);
    }
}

// The result is shown for success and refusal alike; the rows are redrawn only when the purchase
// went through.
void MenuScriptSpaceshipUpgrade::Buy(int upgrade) {
    ColonyScene& scene = ColonyOf(*this);
    const ActionResult bought = SpaceshipUpgrades::Buy(scene.colony(), scene.colony().data.Spaceship2, upgrade);
    scene.ShowResult(bought);
    if (bought) Set();
}

// This and the next three methods differ only in the upgrade they name.
void MenuScriptSpaceshipUpgrade::UpgradeSlotCapacity() {
    Buy(SpaceshipUpgrades::SlotCapacity);
}
void MenuScriptSpaceshipUpgrade::UpgradeFuelCapacity() {
    Buy(SpaceshipUpgrades::FuelCapacity);
}
void MenuScriptSpaceshipUpgrade::UpgradeFuelConsumption() {
    Buy(SpaceshipUpgrades::FuelConsumption);
}
void MenuScriptSpaceshipUpgrade::UpgradeTime() {
    Buy(SpaceshipUpgrades::Time);
}

float MenuScriptSpaceshipUpgrade::Price(int level) {
    return SpaceshipUpgrades::Price(level);
}
// Not a silent query: it also shows the result to the player, so calling it repeatedly would
// repeat the message.
bool MenuScriptSpaceshipUpgrade::CanUpgrade(int level) {
    ColonyScene& scene = ColonyOf(*this);
    const ActionResult paid = SpaceshipUpgrades::CanUpgrade(scene.colony(), level);
    scene.ShowResult(paid);
    return static_cast<bool>(paid);
}
