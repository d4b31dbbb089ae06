#pragma once
// The two ship menus headless over a new colony: a scene that installs them, a menu switcher that
// shows their panels and sets them up as the colony's does, and taps on their nodes.

#include <memory>
#include <string>

#include "engine/engine_fixture.h"
#include "engine/sdl/backend.h"
#include "game/game_manager.h"
#include "sim/ports.h"
#include "support/clean_state.h"
#include "support/recording_hud.h"
#include "support/recording_ports.h"
#include "ui/menu_script_spaceship_cargo.h"
#include "ui/menu_script_spaceship_upgrade.h"

class ShipMenusScene : public engine::Scene {
  public:
    void Build() override {
        cargo = &MenuScriptSpaceshipCargo::Install(*this);
        upgrade = &MenuScriptSpaceshipUpgrade::Install(*this);
    }
    MenuScriptSpaceshipCargo* cargo = nullptr;
    MenuScriptSpaceshipUpgrade* upgrade = nullptr;
};

// Opens and closes the two panels as the menu switcher does: a second request for the open menu
// closes it, a ship that cannot open its menu is ignored, a cargo menu is set up for its ship.
class ShipMenuSwitcher : public MenuPort {
  public:
    ShipMenuSwitcher() { Ports::SetMenu(this); }
    ~ShipMenuSwitcher() override { Ports::SetMenu(nullptr); }
    ShipMenuSwitcher(const ShipMenuSwitcher&) = delete;
    ShipMenuSwitcher& operator=(const ShipMenuSwitcher&) = delete;

    void OpenMenu(Enums::Menu menu) override {
        calls.push_back("open:" + Enums::Name(menu));
        if (menu == current) {
            CloseMenu();
            return;
        }
        Spaceship* ship = Ship(menu);
        if (ship && !ship->CanOpenMenu()) return;
        CloseMenu();
        current = menu;
        if (ship) {
            scene->cargo->node().SetActive(true);
            scene->cargo->Set(*ship);
        } else if (menu == Enums::Menu::SpaceshipUpgrade) {
            scene->upgrade->node().SetActive(true);
            scene->upgrade->Set();
        }
    }
    void CloseMenu() override {
        if (current == Enums::Menu::None) return;
        calls.push_back("close:" + Enums::Name(current));
        scene->cargo->node().SetActive(false);
        scene->upgrade->node().SetActive(false);
        current = Enums::Menu::None;
    }
    void UpdateCurrentMenu() override {
        if (Ship(current)) scene->cargo->Tick(-1);
    }
    Enums::Menu CurrentMenu() const override { return current; }

    static Spaceship* Ship(Enums::Menu menu) {
        SaveData& d = SaveData::Instance();
        switch (menu) {
            case Enums::Menu::SpaceshipCargo0:
                return &d.Spaceship0;
            case Enums::Menu::SpaceshipCargo1:
                return &d.Spaceship1;
            case Enums::Menu::SpaceshipCargo2:
                return &d.Spaceship2;
            default:
                return nullptr;
        }
    }

    ShipMenusScene* scene = nullptr;
    Enums::Menu current = Enums::Menu::None;
    std::vector<std::string> calls;
};

class ShipMenusTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetColonyState();
        SaveData::Instance();  // a new colony
        SaveData::Instance().UpdateResources();
        game = std::make_unique<GameManager>();
    }
    void TearDown() override {
        game.reset();
        EngineTest::TearDown();
        ResetColonyState();
        Ports::Reset();
    }

    // Starts the scene on a headless app, or on an offscreen one that draws real pixels.
    ShipMenusScene& Start(bool pixels = false) {
        if (pixels) {
            engine::SceneManager::Register(0, [] { return std::make_unique<ShipMenusScene>(); });
            std::string error;
            auto backend = engine::OffscreenBackend::Create(1080, 1920, error);
            EXPECT_TRUE(backend) << error;
            app_ = std::make_unique<engine::App>(std::move(backend));
            EXPECT_TRUE(app_->Start(0));
            scene = static_cast<ShipMenusScene*>(engine::SceneManager::ActiveScene());
        } else {
            scene = &Run<ShipMenusScene>();
        }
        menus.scene = scene;
        return *scene;
    }

    MenuScriptSpaceshipCargo& Cargo() { return *scene->cargo; }
    MenuScriptSpaceshipUpgrade& Upgrade() { return *scene->upgrade; }
    static Spaceship& Ship(int i) {
        return *ShipMenuSwitcher::Ship(i == 0   ? Enums::Menu::SpaceshipCargo0
                                       : i == 1 ? Enums::Menu::SpaceshipCargo1
                                                : Enums::Menu::SpaceshipCargo2);
    }

    engine::Node& Node(const std::string& path) {
        engine::Node* n = scene->Find(path);
        EXPECT_TRUE(n) << path;
        return n ? *n : scene->canvas();
    }
    std::string TextOf(const std::string& path) {
        engine::Node& n = Node(path);
        return n.text ? n.text->text : "(no text)";
    }
    bool Shown(const std::string& path) {
        scene->UpdateView();
        return Node(path).view.shown;
    }
    // A tap at the centre of a node, through the input path.
    void TapNode(const std::string& path) {
        scene->UpdateView();
        Tap(scene->ScreenCenter(Node(path)));
    }

    std::unique_ptr<GameManager> game;
    RecordingHud hud;
    RecordingSound sound;
    ShipMenuSwitcher menus;
    ShipMenusScene* scene = nullptr;
};
