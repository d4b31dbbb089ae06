#pragma once
// The colony screen headless as the game builds it, without the slot pictures: a new colony, the
// scene's own loop, the HUD, the alerts menu and the menu switching. Taps go through the real
// input path.

#include "ui/colony_fixture.h"
#include "ui/menu_script_alerts.h"
#include "ui/sound_manager.h"

class HudTest : public ColonySceneTest {
protected:
    ColonyScene& Start() { return ColonySceneTest::Start(false); }
    HudManager& Hud() { return colony->hud(); }
    MenuManager& Menus() { return colony->menus(); }
    MenuScriptAlerts& Alerts() { return *colony->alertsMenu(); }
};
