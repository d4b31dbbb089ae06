#pragma once
// What happens in a colony, told to whoever shows it. The core never says how a thing looks or
// which screen object shows it; the screen (src/ui) decides. Every method does nothing by default,
// so a listener takes only what it shows, and a colony without one (tests, a core-only run)
// simply plays.

#include <string>

#include "rules/enums.h"

// The walkthrough's pointers for the player.
enum class GuideCue {
    ConstructionMenu,    // the construction menu is the next place to go
    TradeShip,           // the trade ship is the next place to go
    CloseMenus,          // a walkthrough step wants the map in view
    ObjectivesComplete,  // the current set can be claimed
};

class ColonyEvents {
public:
    virtual ~ColonyEvents() = default;

    // A slot holds another building or another state of it (built, moved in, placed).
    virtual void SlotChanged(int /*index*/) {}
    // A slot was emptied.
    virtual void SlotDemolished(int /*index*/) {}
    // A slot's construction or production clock moved: its progress from 0 to 1.
    virtual void SlotClock(int /*index*/, float /*progress*/) {}
    // A building's alert was raised; halted: it paused or stopped because of it.
    virtual void AlertRaised(int /*index*/, Enums::AlertType /*type*/, Enums::Resource /*resource*/, bool /*halted*/) {}
    // A building's alert was cleared; restarted: it runs again.
    virtual void AlertCleared(int /*index*/, bool /*restarted*/) {}

    // The message box shows this text (the colony keeps the queue of those waiting).
    virtual void MessageShown(const std::string& /*text*/) {}
    virtual void MessageClosed() {}
    // A warning for the banner; help: the resource whose help is offered, None for none.
    virtual void Warning(const std::string& /*text*/, Enums::Resource /*help*/) {}
    // Something to celebrate in the reveal banner (a level, a set's reward).
    virtual void Revealed(const std::string& /*text*/) {}
    // Experience was poured into the level; levelUp: the level rose.
    virtual void ExperienceGained(bool /*levelUp*/) {}

    // Ship index starts its lift-off (the ship's menus close), has lifted off, or comes in to land.
    virtual void ShipLeaving(int /*index*/) {}
    virtual void ShipLaunched(int /*index*/) {}
    virtual void ShipLanding(int /*index*/) {}

    // A sound effect by name.
    virtual void SoundPlayed(const std::string& /*name*/) {}
    virtual void Guide(GuideCue /*cue*/) {}
    // A one-second step ended: the figures changed.
    virtual void Stepped() {}
};
