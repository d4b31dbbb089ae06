#pragma once
// The narrow interfaces through which the game core reaches the screen, the sound and the
// online services. The screen controllers in src/ui implement them (headless runs too, since they
// play the real colony scene); core tests install recording fakes or keep the do-nothing
// defaults. Every method here is named as the
// controller's own method that it stands for.

#include <string>

#include "rules/enums.h"

// The heads-up display (HudManager).
class HudPort {
public:
    virtual ~HudPort() = default;
    virtual void ShowAlert(const std::string& /*text*/) {}
    virtual void ShowResourceHelp(Enums::Resource /*type*/) {}
    virtual void HideResourceHelp() {}
    virtual void ShowMessageBox(const std::string& /*text*/) {}
    virtual void CloseMessageBox() {}
    virtual bool IsMessageBoxActive() const { return false; }
    virtual void ShowTip(const std::string& /*id*/) {}
    virtual void ShowRevealAnim(const std::string& /*text*/) {}
    virtual void UpdateHUD() {}
    // The six menu buttons other than construction, hidden while a building is being placed.
    virtual void SetMenuButtonsActive(bool /*active*/) {}
    // The construction button's picture: a sprite asset under "Sprites/".
    virtual void SetConstructionButtonSprite(const std::string& /*name*/) {}
};

// The map view (GameManager's slot drawing, BuildingScript).
class MapPort {
public:
    virtual ~MapPort() = default;
    virtual void SetBuildingImage(int /*index*/) {}
    virtual void SetBuildingFill(int /*index*/, float /*value*/) {}
    virtual void SetBuildingImageSelected(int /*index*/) {}
    // The slot picture (BuildingScript) of a slot.
    virtual void SetAlert(int /*index*/, Enums::AlertType /*type*/, Enums::Resource /*resource*/) {}
    virtual void ClearAlert(int /*index*/) {}
    virtual void ShowImageFloat(int /*index*/, Enums::Resource /*resource*/) {}
    virtual void HideImageFloat(int /*index*/) {}
    virtual void ShowImageMark(int /*index*/) {}
    virtual void HideImageMark(int /*index*/) {}
    virtual void Demolish(int /*index*/) {}
    // The slot button (BuildingButtonScript): the yes and no buttons of a chosen place.
    virtual void ShowYesNoButtons(int /*index*/) {}
    virtual void HideYesNoButtons(int /*index*/) {}
};

// Menu switching (GameManager.OpenMenu and friends).
class MenuPort {
public:
    virtual ~MenuPort() = default;
    virtual void OpenMenu(Enums::Menu /*menu*/) {}
    virtual void CloseMenu() {}
    virtual void UpdateCurrentMenu() {}
    virtual Enums::Menu CurrentMenu() const { return Enums::Menu::None; }
    // MenuScriptDetail.Set: show another slot's building in the open detail menu.
    virtual void SetDetail(int /*index*/) {}
    // The hint arrows: imgArrow1 leads to the construction menu, imgArrow2 to the trade ship.
    virtual void ShowConstructionArrow() {}
    virtual void ShowTradeShipArrow() {}
    // The objectives button's attention animation ("Param": 1 pulses, 0 stops).
    virtual void SetObjectivesButtonParam(int /*value*/) {}
    // The resource detail menu set up for a resource, then opened.
    virtual void OpenMenuResourceDetail(Enums::Resource /*type*/) {}
};

// Sound effects and music (SoundManager).
class SoundPort {
public:
    virtual ~SoundPort() = default;
    virtual void PlaySound(const std::string& /*name*/) {}
};

// The ships on the map (SpaceshipManager): lift-off and landing animations.
class SpaceshipPort {
public:
    virtual ~SpaceshipPort() = default;
    virtual void AnimateLaunch(int /*index*/) {}
    virtual void AnimateLand(int /*index*/) {}
};

// Where the core finds the current implementations. Never null: unset ports are do-nothing.
struct Ports {
    static HudPort& Hud();
    static MapPort& Map();
    static MenuPort& Menu();
    static SoundPort& Sound();
    static SpaceshipPort& Ships();

    // Install an implementation; nullptr goes back to the do-nothing default.
    static void SetHud(HudPort* port);
    static void SetMap(MapPort* port);
    static void SetMenu(MenuPort* port);
    static void SetSound(SoundPort* port);
    static void SetShips(SpaceshipPort* port);

    static void Reset();  // every port back to the default
};
