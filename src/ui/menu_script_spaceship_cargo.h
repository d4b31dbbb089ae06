#pragma once
// The cargo menu shared by the three ships: buy mode (goods from the ship's buy slots into the
// colony) and sell mode (goods from the colony into its sell slots), the fuel gauge, refuelling
// and launch of the trade ship, and a contract ship's order with its deadline and penalty.
// The rules of a tap are Cargo's (src/trade/cargo.h); this draws and wires the screen.

#include <vector>

#include "engine/scene.h"
#include "sim/save_data.h"
#include "ui/trade_menu_nodes.h"

class TradeMenuItemScript;

class MenuScriptSpaceshipCargo : public engine::Behaviour {
  public:
    static constexpr int kModeBuy = 0, kModeSell = 1;

    // Builds assets/layouts/menu_spaceship_cargo.json (canvas root "MenuSpaceshipCargo") and wires
    // its buttons. The panel starts hidden; the menu switcher shows it.
    static MenuScriptSpaceshipCargo& Install(engine::Scene& scene);

    void Set(Spaceship& _spaceShip);
    // Refreshes buttons, status line and slot views; a mode of 0 or more also switches to it.
    void Tick(int _mode);
    void SlotCenterClicked(int x);
    void SlotCenterClickedBuy(int x);
    void SlotCenterClickedSell(int x);
    void ShowFuel();
    void ReFuel();
    void Launch();

    // Slot views and their parts, in slot order.
    std::vector<engine::Node*> slots;
    std::vector<TradeMenuItemScript*> items;
    engine::Node* BtnClose = nullptr;
    engine::Node* BtnClose2 = nullptr;
    engine::Node* BtnUpgrade = nullptr;
    engine::Node* btnBuy = nullptr;
    engine::Node* btnSell = nullptr;
    engine::Node* btnRefuel = nullptr;
    engine::Node* btnLaunch = nullptr;
    engine::Node* txtDesc = nullptr;
    engine::Node* txtFuel = nullptr;
    engine::Node* txtFuelValue = nullptr;
    engine::Node* imgFuel = nullptr;
    engine::Node* fuelGauge = nullptr;  // the gauge with its caption and value
    engine::Node* txtTitle = nullptr;
    engine::Node* txtPrice = nullptr;

    int mode = kModeBuy;  // kept between openings
    Spaceship* currentSpaceship = nullptr;
    int itemAnimation = -1;  // the slot view playing the hint; -1 for none

  private:
    TradeMenuNodes::FittedTexts texts_;
    void Wire();
    void Captions();  // the fixed texts in the current language
    void DrawSlot(int i);
    engine::Node& SlotPart(int i, const char* name) const;
    float sellButtonX_ = 0;  // the sell button's place beside the buy button
};
