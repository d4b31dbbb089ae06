/*
 * Runs the cargo panel: it draws a ship's slots and turns taps into trades. Install finds the
 * layout's nodes and wires them once; Set then binds a ship and shapes the panel for a trade ship
 * or a contract; Tick redraws everything from the ship and the colony. Slot taps go through
 * SlotCenterClicked to Cargo, which decides whether the trade happens, and on success only the
 * tapped view is rewritten. The current mode decides which slot list is drawn and traded, so
 * drawing and tapping have to test it in the same way.
 */
#include "ui/menu_script_spaceship_cargo.h"

#include <algorithm>
#include <string>

#include "engine/assets.h"
#include "persist/format.h"
#include "persist/helper.h"
#include "persist/labels.h"
#include "rules/resources.h"
#include "trade/cargo.h"
#include "ui/colony_scene.h"
#include "ui/colors.h"
#include "ui/hud_manager.h"
#include "ui/icon_sprites.h"
#include "ui/menu_manager.h"
#include "ui/sound_manager.h"
#include "ui/trade_menu_item_script.h"
#include "ui/trade_menu_nodes.h"

using R = Enums::Resource;
using namespace TradeMenuNodes;

namespace {

// Install asks the layout for this many views, "Slot0" upwards. The ship's own lists may be
// shorter, and DrawSlot hides the views left over.
constexpr int kSlotViews = Spaceship::SlotCount;
const char* const kPriceFormat = "+#.#;-#.#;0.0";


// Creates the image component first where the node has none, so a plain layout node can still take
// a background.
void SetSprite(engine::Node& node, const std::string& path) {
    if (!node.image) node.image.emplace();
    node.image->SetSprite(engine::Assets::GetSprite(path));
}

// Does nothing on a node without an animator, so the hint is optional in the layout. Set passes 1
// to start it and SlotCenterClickedBuy passes 0 to stop it.
void SetParam(engine::Node& node, int value) {
    if (node.animator) node.animator->SetInteger("Param", value);
}

std::string Whole(float value) {
    return Format::Number(value, "0");
}

}  // namespace

MenuScriptSpaceshipCargo& MenuScriptSpaceshipCargo::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_spaceship_cargo");
    engine::Node& root = PanelRoot(scene.canvas(), "MenuSpaceshipCargo");
    auto& menu = scene.AddBehaviour<MenuScriptSpaceshipCargo>(root);

    menu.BtnClose = &NeedButton(root, "BtnClose");
    menu.BtnClose2 = &NeedButton(root, "BtnClose2");
    menu.BtnUpgrade = &NeedButton(root, "BtnUpgrade");
    menu.btnBuy = &NeedButton(root, "btnBuy");
    menu.btnSell = &NeedButton(root, "btnSell");
    menu.btnRefuel = &NeedButton(root, "btnRefuel");
    menu.btnLaunch = &NeedButton(root, "btnLaunch");
    menu.txtDesc = &NeedText(root, "txtDesc");
    menu.txtFuel = &NeedText(root, "txtFuel");
    menu.txtFuelValue = &NeedText(root, "txtFuelValue");
    menu.imgFuel = &NeedImage(root, "imgFuel");
    menu.fuelGauge = &Need(root, "FuelGauge");
    menu.txtTitle = &NeedText(root, "txtTitle");
    menu.txtPrice = &NeedText(root, "txtPrice");
    // Read before any ship is set: Set moves the button to x = 0 for a contract and needs this
    // value to put it back for a trade ship.
    menu.sellButtonX_ = menu.btnSell->anchoredPosition.x;
    // Tick writes the colour of both buttons without checking for an image, so each must have one
    // from here on.
    for (engine::Node* tinted : {menu.btnBuy, menu.btnSell})
        if (!tinted->image) tinted->image.emplace();

    // One burst template serves every slot view; each item only keeps the pointer to it.
    const engine::Node* burst = scene.Template("CargoBurst");
    for (int i = 0; i < kSlotViews; ++i) {
        engine::Node& view = Need(root, "Slot" + std::to_string(i));
        // The results are dropped here because later code looks the parts up again by name through
        // SlotPart, which relies on them being there.
        for (const char* part : {"TextName", "TextAmount", "TextAmount2", "TextPrice"}) NeedText(view, part);
        NeedImage(view, "ImageIcon");
        NeedButton(view, "ButtonPlus");
        if (!view.image) view.image.emplace();
        auto& item = scene.AddBehaviour<TradeMenuItemScript>(view);
        item.vfxClicked = burst;
        item.origin = view.Find("ButtonPlus");
        // Both vectors grow together, so index i means the same view in slots, in items and in the
        // ship's slot lists.
        menu.slots.push_back(&view);
        menu.items.push_back(&item);
    }
    // Comes last because Wire goes through the buttons and the slots collected above.
    menu.Wire();
    return menu;
}



// Belongs to Install alone. Listeners are added, not replaced, so a second call would make one tap
// trade twice.
void MenuScriptSpaceshipCargo::Wire() {
    BtnClose->button->AddListener([this] { ColonyOf(*this).menus().CloseMenu(); });
    BtnClose2->button->AddListener([this] { ColonyOf(*this).menus().CloseMenu(); });
    BtnUpgrade->button->AddListener([this] { ColonyOf(*this).menus().OpenMenu(Enums::Menu::SpaceshipUpgrade); });
    btnBuy->button->AddListener([this] { Tick(kModeBuy); });
    btnSell->button->AddListener([this] { Tick(kModeSell); });
    btnRefuel->button->AddListener([this] { ReFuel(); });
    btnLaunch->button->AddListener([this] { Launch(); });
    // The index is captured by value, so each plus button keeps its own slot number after the loop
    // has moved on.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        slots[i]->Find("ButtonPlus")->button->AddListener([this, i] { SlotCenterClicked(i); });
    Captions();
}

void MenuScriptSpaceshipCargo::Captions() {
    // Title and buttons in capitals, as every other panel has them.
    texts_.Set(*txtTitle, Format::ToUpper(Labels::Get("SpaceshipCargo")));
    texts_.Set(*txtFuel, Labels::Get("Fuel"));
    texts_.Caption(*btnBuy, Format::ToUpper(Labels::Get("CARGO_BUY")));
    texts_.Caption(*btnSell, Format::ToUpper(Labels::Get("CARGO_SELL")));
    texts_.Caption(*btnRefuel, Format::ToUpper(Labels::Get("CARGO_REFUEL")));
    texts_.Caption(*btnLaunch, Format::ToUpper(Labels::Get("CARGO_LAUNCH")));
    texts_.Caption(*BtnUpgrade, Format::ToUpper(Labels::Get("CARGO_UPGRADE")));
    texts_.Caption(*BtnClose2, Format::ToUpper(Labels::Get("CARGO_CLOSE")));
    const std::string colony = Labels::Get("CARGO_COLONY"), ship = Labels::Get("CARGO_SHIP");
    // These two captions are looked up with a check, unlike the parts reached through SlotPart, so
    // a view may lack them.
    for (engine::Node* view : slots) {
        if (engine::Node* c = view->Find("CaptionColony")) texts_.Set(*c, colony);
        if (engine::Node* c = view->Find("CaptionShip")) texts_.Set(*c, ship);
    }
}

// Needs a valid view index and a part that exists in that view; the result of the search is
// dereferenced directly.
engine::Node& MenuScriptSpaceshipCargo::SlotPart(int i, const char* name) const {
    return *slots[i]->Find(name);
}

// Keeps a pointer to the ship, not a copy, so the ship must outlive its use here. The pointer is
// set first because ShowFuel and Tick return early without it.
void MenuScriptSpaceshipCargo::Set(Spaceship& _spaceShip) {
    currentSpaceship = &_spaceShip;
    Captions();  // the language may have changed since the last opening
    const int set = ColonyOf(*this).colony().data.objectiveSet;
    // Objective sets 0 and 1 play the hint on the view of the same number: set 1 animates slot 1.
    // The index is remembered so that a buy tap on that slot can stop it.
    if ((set == 0 || set == 1) && set < static_cast<int>(slots.size())) {
        SetParam(*slots[set], 1);
        itemAnimation = set;
    }
    texts_.Set(*txtDesc, "");
    // A contract ship has no fuel, upgrades or buying on this panel, so those nodes are hidden
    // together.
    const bool trade = !_spaceShip.IsSpaceshipContract;
    fuelGauge->SetActive(trade);
    txtFuelValue->SetActive(trade);
    imgFuel->SetActive(trade);
    BtnUpgrade->SetActive(trade);
    btnBuy->SetActive(trade);
    // Alone, the sell button moves to the middle.
    btnSell->anchoredPosition.x = trade ? sellButtonX_ : 0.0f;
    if (trade) {
        ShowFuel();
        // A negative mode redraws without switching, so a trade ship opens in the mode last used.
        // After a contract that is sell mode, because the branch below sets it.
        Tick(-1);
    } else {
        Tick(kModeSell);
    }
}

// The mode is stored even when no ship is set; the drawing below needs one.
void MenuScriptSpaceshipCargo::Tick(int _mode) {
    if (_mode >= 0) mode = _mode;
    if (!currentSpaceship) return;
    Spaceship& ship = *currentSpaceship;

    // Refuelling is tested first, so its countdown takes the place of the other status lines while
    // it runs.
    if (ship.IsRefueling()) {
        btnRefuel->SetActive(false);
        btnLaunch->SetActive(false);
        texts_.Set(*txtDesc, Labels::Get("Refueling") + "... " + Helper::ToTimeString(ship.TimeRemain));
        ShowFuel();
        // Must follow the hiding above: a ship whose tank is already full gets its launch button
        // back.
        if (ship.IsFueled()) btnLaunch->SetActive(true);
    } else if (ship.IsSpaceshipContract) {
        texts_.Set(*txtDesc, Labels::Get("SPACESHIP_ORDER_DESC", Helper::ToTimeString(ship.TimeRemain),
                                         Whole(ship.CreditPenalty)));
        btnRefuel->SetActive(false);
        // A contract ship leaves on a full order, not on fuel, so the launch button appears once
        // its sell slots are full.
        btnLaunch->SetActive(ship.IsSellSlotsFull());
    } else {
        texts_.Set(*txtDesc, "");
        ShowFuel();
        // Exactly one of the two buttons shows: launch when the ship can go, refuel otherwise.
        const bool ready = ship.CanLaunch();
        btnRefuel->SetActive(!ready);
        btnLaunch->SetActive(ready);
    }

    // Anything other than kModeBuy counts as selling. DrawSlot and SlotCenterClicked use the same
    // test, so the highlighted button, the list shown and the effect of a tap agree.
    const bool sell = mode != kModeBuy;
    btnBuy->image->color = sell ? Colors::GRAY : Colors::RED;
    btnSell->image->color = sell ? Colors::GREEN : Colors::GRAY;

    for (int i = 0; i < static_cast<int>(slots.size()); ++i) DrawSlot(i);
}

// Draws view i from the list of the current mode. Tick has already made sure that there is a ship.
void MenuScriptSpaceshipCargo::DrawSlot(int i) {
    Spaceship& ship = *currentSpaceship;
    const bool sell = mode != kModeBuy;
    const auto& list = sell ? ship.SlotsSell : ship.SlotsBuy;
    engine::Node& view = *slots[i];
    // A damaged save may carry fewer slots than there are views.
    view.SetActive(i < static_cast<int>(list.size()));
    // Stops before list[i] is read out of range: with three slots in the list, view 3 is hidden
    // and left as it was.
    if (i >= static_cast<int>(list.size())) return;
    const SpaceshipSlot& slot = list[i];
    const Resource& res = ColonyOf(*this).colony().resources.Get(slot.ResourceType);

    SlotPart(i, "ImageIcon").image->SetSprite(IconSprites::IconSprite("icon_" + Enums::Name(slot.ResourceType)));
    bool texts = true;
    if (sell) {
        // In sell mode, empty slots and Workers show their icon without name, amounts or price.
        // Workers keep the plus button, since the last line hides it for None alone.
        texts = slot.ResourceType != R::None && slot.ResourceType != R::Workers;
        texts_.Set(SlotPart(i, "TextName"), texts ? Labels::Get(Enums::Name(slot.ResourceType)) : "");
        texts_.Set(SlotPart(i, "TextAmount"), texts ? Whole(res.Stored) : "");
        // Loaded so far against the most the slot takes: 20 aboard with a limit of 50 reads
        // "20/50".
        texts_.Set(SlotPart(i, "TextAmount2"),
                   texts ? Whole(slot.Stored) + "/" + Whole(Cargo::SellLimit(ship, slot)) : "");
        texts_.Set(SlotPart(i, "TextPrice"), texts ? Helper::FloatToString(res.PriceSell, kPriceFormat) : "");
        // The background follows the side that gives the goods: the colony's stock when selling,
        // the ship's slot when buying.
        SetSprite(view, res.Stored > 0.0f ? "Sprites/trade_menu_item2" : "Sprites/trade_menu_item_locked");
    } else {
        texts_.Set(SlotPart(i, "TextName"), Labels::Get(Enums::Name(slot.ResourceType)));
        texts_.Set(SlotPart(i, "TextAmount"), Whole(res.Stored));
        texts_.Set(SlotPart(i, "TextAmount2"), "x" + Whole(slot.Stored));
        texts_.Set(SlotPart(i, "TextPrice"), Helper::FloatToString(res.PriceBuy, kPriceFormat));
        SetSprite(view, slot.Stored > 0.0f ? "Sprites/trade_menu_item1" : "Sprites/trade_menu_item_locked");
    }
    // The captions and the credits sign go with the texts they explain; a slot without goods
    // has nothing to tap for.
    for (const char* part : {"CaptionColony", "CaptionShip", "ImagePrice"})
        if (engine::Node* n = view.Find(part)) n->SetActive(texts);
    SlotPart(i, "ButtonPlus").SetActive(slot.ResourceType != R::None);
}

void MenuScriptSpaceshipCargo::SlotCenterClicked(int x) {
    if (mode != kModeBuy) {
        SlotCenterClickedSell(x);
    } else {
        SlotCenterClickedBuy(x);
    }
}

// Cargo::Buy applies the trade; a refusal is shown to the player and the view stays unchanged. On
// success only this slot's amounts are rewritten, without a full Tick.
void MenuScriptSpaceshipCargo::SlotCenterClickedBuy(int x) {
    if (!currentSpaceship || x < 0 || x >= static_cast<int>(slots.size())) return;
    Spaceship& ship = *currentSpaceship;
    // The hint stops at the first tap, whatever follows.
    if (x == itemAnimation) SetParam(*slots[x], 0);
    ColonyScene& scene = ColonyOf(*this);
    const ActionResult bought = Cargo::Buy(scene.colony(), ship, x);
    if (!bought) {
        scene.ShowResult(bought);
        return;
    }

    // Read after the purchase, so the amounts below are the new ones.
    const SpaceshipSlot& slot = ship.SlotsBuy[x];
    texts_.Set(SlotPart(x, "TextAmount"), Whole(ColonyOf(*this).colony().resources.Get(slot.ResourceType).Stored));
    texts_.Set(SlotPart(x, "TextAmount2"), "x" + Format::General(slot.Stored));
    if (slot.Stored == 0.0f) SetSprite(*slots[x], "Sprites/trade_menu_item_locked");

    ColonyOf(*this).hud().UpdateHUD();
    ColonyOf(*this).sound().PlaySound("sfx_beep");
    items[x]->Clicked();
}

// The counterpart of the buy tap, working on the sell list. It also rewrites the slot's price,
// which the buy tap leaves alone.
void MenuScriptSpaceshipCargo::SlotCenterClickedSell(int x) {
    if (!currentSpaceship || x < 0 || x >= static_cast<int>(slots.size())) return;
    Spaceship& ship = *currentSpaceship;
    ColonyScene& scene = ColonyOf(*this);
    const ActionResult sold = Cargo::Sell(scene.colony(), ship, x);
    if (!sold) {
        scene.ShowResult(sold);
        return;
    }

    const SpaceshipSlot& slot = ship.SlotsSell[x];
    const Resource& res = ColonyOf(*this).colony().resources.Get(slot.ResourceType);
    texts_.Set(SlotPart(x, "TextAmount"), Whole(res.Stored));
    texts_.Set(SlotPart(x, "TextAmount2"),
               Whole(slot.Stored) + "/" + Format::General(Cargo::SellLimit(ship, slot)));
    texts_.Set(SlotPart(x, "TextPrice"), Helper::FloatToString(res.PriceSell, kPriceFormat));
    texts_.Set(*txtPrice, "");

    ColonyOf(*this).hud().UpdateHUD();
    ColonyOf(*this).sound().PlaySound("sfx_beep");
    items[x]->Clicked();
}

// Fills the gauge with the share of the tank in use: 15 of 60 gives 0.25. The clamp holds the bar
// between empty and full, while the text shows the amounts as they are.
void MenuScriptSpaceshipCargo::ShowFuel() {
    if (!currentSpaceship) return;
    const Spaceship& ship = *currentSpaceship;
    const float capacity = ship.FuelCapacity();
    texts_.Set(*txtFuelValue,
               Format::Number(ship.FuelAmount, "0.0") + " / " + Format::Number(capacity, "0.0"));
    // A tank of no size shows empty rather than dividing by zero.
    imgFuel->image->fillAmount = capacity > 0.0f ? std::clamp(ship.FuelAmount / capacity, 0.0f, 1.0f) : 0.0f;
}

void MenuScriptSpaceshipCargo::ReFuel() {
    if (!currentSpaceship) return;
    ColonyScene& scene = ColonyOf(*this);
    const ActionResult refuelling = Cargo::Refuel(scene.colony(), *currentSpaceship);
    scene.ShowResult(refuelling);
    // A refused refuel leaves the buttons as they were. After a successful one both go at once,
    // without waiting for the next Tick.
    if (!refuelling) return;
    btnRefuel->SetActive(false);
    btnLaunch->SetActive(false);
}

// Shows the outcome whether or not the ship left. The panel itself is not redrawn here.
void MenuScriptSpaceshipCargo::Launch() {
    if (!currentSpaceship) return;
    ColonyScene& scene = ColonyOf(*this);
    scene.ShowResult(Cargo::Launch(scene.colony(), *currentSpaceship));
}
