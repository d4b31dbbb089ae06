#pragma once
// The trade ship's upgrade menu: the four upgrades side by side with level, price and progress,
// each selling its next step. The rules are SpaceshipUpgrades' (src/trade/upgrades.h).

#include <array>

#include "engine/scene.h"
#include "ui/trade_menu_nodes.h"

class MenuScriptSpaceshipUpgrade : public engine::Behaviour {
  public:
    static constexpr int kUpgrades = 4;

    // Builds assets/layouts/menu_spaceship_upgrade.json (canvas root "MenuSpaceshipUpgrade") and
    // wires its buttons. The panel starts hidden; the menu switcher shows it.
    static MenuScriptSpaceshipUpgrade& Install(engine::Scene& scene);

    void Set();  // levels, prices and bars from the trade ship
    void UpgradeSlotCapacity();
    void UpgradeFuelCapacity();
    void UpgradeFuelConsumption();
    void UpgradeTime();
    static float Price(int level);
    bool CanUpgrade(int level);

    engine::Node* BtnClose = nullptr;
    engine::Node* BtnClose2 = nullptr;
    engine::Node* BtnCargo = nullptr;
    engine::Node* txtTitle = nullptr;
    std::array<engine::Node*, kUpgrades> btnUpgrade{}, imgFill{}, txtTitles{}, txtDesc{}, txtLevel{},
        txtPrice{};

  private:
    TradeMenuNodes::FittedTexts texts_;
    void Buy(int upgrade);
    void Captions();
};
