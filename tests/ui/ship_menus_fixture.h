#pragma once
// The two ship menus on the colony scene as the game builds it, headless or drawn offscreen, with
// taps on their nodes through the input path.

#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/backend.h"
#include "support/recording_hud.h"
#include "support/recording_ports.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_spaceship_cargo.h"
#include "ui/menu_script_spaceship_upgrade.h"

class ShipMenusTest : public ColonySceneTest {
protected:
    // Starts the scene on a headless app, or on an offscreen one that draws real pixels.
    ColonyScene& Start(bool pixels = false) {
        if (!pixels) return ColonySceneTest::Start(false);
        session.withMapViews = false;
        std::string error;
        auto backend = engine::OffscreenBackend::Create(1080, 1920, error);
        EXPECT_TRUE(backend) << error;
        return StartOn(std::move(backend));
    }

    // The scene with its loop held, so that no step moves the figures a test sets; the warnings
    // the colony shows written down in `hud`.
    void StartHeld() {
        Start();
        Game().IsStarted = false;
        hud.emplace(TheColony());
    }
    void TearDown() override {
        hud.reset();
        ColonySceneTest::TearDown();
    }
    MenuManager& Menus() { return colony->menus(); }
    std::optional<RecordingHud> hud;

    MenuScriptSpaceshipCargo& Cargo() { return *colony->cargoMenu(); }
    MenuScriptSpaceshipUpgrade& Upgrade() { return *colony->upgradeMenu(); }
    Spaceship& Ship(int i) {
        SaveData& d = Data();
        return i == 0 ? d.Spaceship0 : i == 1 ? d.Spaceship1 : d.Spaceship2;
    }
    bool ShownNow(const std::string& path) {
        colony->UpdateView();
        return Node(path).view.shown;
    }
};
