#include "ui/colony_scene.h"

#include "engine/app.h"
#include "engine/application.h"
#include "persist/labels.h"
#include "persist/logger.h"
#include "persist/settings.h"
#include "progress/analytics_reporter.h"
#include "progress/experience.h"
#include "sim/ports.h"
#include "sim/save_data.h"
#include "ui/game_seams.h"
#include "ui/game_view.h"
#include "ui/hud_manager.h"
#include "ui/menu_manager.h"
#include "ui/menu_script_alerts.h"
#include "ui/menu_script_construction.h"
#include "ui/menu_script_detail.h"
#include "ui/menu_script_experience.h"
#include "ui/menu_script_objectives.h"
#include "ui/menu_script_life_support.h"
#include "ui/menu_script_resource_detail.h"
#include "ui/menu_script_resources.h"
#include "ui/menu_script_settings.h"
#include "ui/menu_script_spaceship_cargo.h"
#include "ui/menu_script_spaceship_upgrade.h"
#include "ui/pan_zoom_manager.h"
#include "ui/script_camera.h"
#include "ui/spaceship_manager.h"

bool ColonyScene::resetGame = false;
bool ColonyScene::withMapViews = true;

namespace {
// Runs the colony's start-up once every behaviour added before it (the HUD, the menus) started.
class StartUpScript : public engine::Behaviour {
public:
    explicit StartUpScript(ColonyScene& colony) : colony_(colony) {}
    void Start() override { colony_.StartUp(); }

private:
    ColonyScene& colony_;
};

}  // namespace

void ColonyScene::Build() {
    Labels::SceneStarted();
    InstallGameSeams();
    camera().background = engine::Color::Bytes(12, 8, 14);

    // The map: ground, slots, ships, and the colony's frame loop on the map node.
    view_ = GameView::Install(*this, withMapViews);
    ships_ = SpaceshipManager::Install(*this);

    AddBehaviour<ScriptCamera>(world());
    auto& pan = AddBehaviour<PanZoomManager>(world());
    // A phone held upright first shows the middle of the colony, about eight slots across.
    pan.zoomOutMin = 16.0f;
    pan.zoomOutMax = 44.0f;
    pan.panMultiplier = 2.0f / 1920.0f;  // the map follows the finger on a 1920-pixel-high screen
    pan.wheelZoom = 2.0f;
    panZoom_ = &pan;
    camera().position = {0.0f, 0.0f, -10.0f};
    camera().orthographicSize = pan.zoomOutMax;  // where the opening zoom starts

    // The HUD before the panels, the menu switching last so that it finds every panel.
    HudManager& hud = HudManager::Install(*this);
    // This scene's advertising controller; its rewarded video pays through the HUD.
    // The scene's play-time clock: advertising paces itself by it, analytics reports it.
    const auto sessionSeconds = [] { return TimeManager::Instance() ? TimeManager::Instance()->totalSeconds() : 0.0f; };
    AnalyticsReporter::SessionSeconds = sessionSeconds;
    ads_.emplace();
    ads_->playTime = sessionSeconds;
    ads_->onRewardedLoaded = [&hud] { hud.ShowRewardBtn(); };
    ads_->onRewardEarned = [&hud](float amount) { hud.RewardEarned(amount); };
    auto& construction = MenuScriptConstruction::Install(*this);
    auto& detail = MenuScriptDetail::Install(*this);
    auto& cargo = MenuScriptSpaceshipCargo::Install(*this);
    auto& upgrade = MenuScriptSpaceshipUpgrade::Install(*this);
    auto& objectives = MenuScriptObjectives::Install(*this);
    auto& profile = MenuScriptExperience::Install(*this);
    auto& lifeSupport = MenuScriptLifeSupport::Install(*this);
    auto& resources = MenuScriptResources::Install(*this);
    auto& resourceDetail = MenuScriptResourceDetail::Install(*this);
    MenuScriptSettings::Install(*this);
    // Before the menus: MenuManager::Install registers the alerts menu it finds.
    MenuScriptAlerts::Install(*this);
    auto& menus = MenuManager::Install(*this);
    using Enums::Menu;
    menus.Register(Menu::Construction, {[&construction] { construction.Set(-1); }, [&construction] { construction.Tick(); }});
    menus.Register(Menu::Detail, {[&detail, &menus] { detail.Set(menus.SelectedBuilding()); }, [&detail] { detail.Tick(); }});
    const auto cargoHooks = [&cargo](Spaceship& (*ship)()) {
        return MenuManager::MenuHooks{[&cargo, ship] { cargo.Set(ship()); }, [&cargo] { cargo.Tick(-1); }};
    };
    menus.Register(Menu::SpaceshipCargo0, cargoHooks([]() -> Spaceship& { return SaveData::Instance().Spaceship0; }));
    menus.Register(Menu::SpaceshipCargo1, cargoHooks([]() -> Spaceship& { return SaveData::Instance().Spaceship1; }));
    menus.Register(Menu::SpaceshipCargo2, cargoHooks([]() -> Spaceship& { return SaveData::Instance().Spaceship2; }));
    menus.Register(Menu::SpaceshipUpgrade, {[&upgrade] { upgrade.Set(); }, {}});
    menus.Register(Menu::Objectives, {[&objectives] { objectives.SetAndTick(); }, [&objectives] { objectives.SetAndTick(); }});
    menus.Register(Menu::Experience, {[&profile] { profile.Set(); }, {}});
    menus.Register(Menu::LifeSupport, {[&lifeSupport] { lifeSupport.Set(); }, [&lifeSupport] { lifeSupport.Tick(); }});
    menus.Register(Menu::Resources, {[&resources] { resources.SetAndTick(); }, [&resources] { resources.SetAndTick(); }});
    // OpenMenuResourceDetail keeps the resource and runs this set-up before the panel opens.
    menus.Register(Menu::ResourceDetail, {[&resourceDetail, &menus] { resourceDetail.Set(menus.SelectedResource()); }, {}});

    AddBehaviour<StartUpScript>(world(), *this);
}

void ColonyScene::Start() {
    // The old scene is gone by now, so this manager becomes the process-wide instance.
    game_.emplace();
    clock_.emplace();
    // The queue belongs to the HUD of one scene: what the last colony scene left unpoured is lost.
    Experience::Reset();
    game_->ResetGame = resetGame;
    resetGame = false;
}

void ColonyScene::StartUp() {
    if (GameManager::Instance() != &*game_) {
        Logger::Error("ColonyScene: another GameManager is running");
        return;
    }
    engine::Application::SetRunInBackground(true);
    engine::Application::SetTargetFrameRate(30);
    engine::Screen::SetNeverSleep(true);
    Settings::Initialize();
    // The map was built with the scene; the menus hid their panels and wired the HUD buttons.
    game_->LoadColony();
    if (SaveData::Instance().msgIndex >= 8) Ports::Menu().SetObjectivesButtonParam(1);
    if (ships_) ships_->StartUp();
    if (view_) {
        view_->InstallPort();
        view_->WireSlots();
    }
    game_->Start();
    startedUp_ = true;
}

std::vector<std::string> ColonyScene::Preload() const {
    return {"Sprites/building/", "Sprites/buildings/", "Sprites/map/", "Sprites/terrain/",
            "Sprites/ships/",    "Sprites/icon/",      "Sprites/icons/"};
}

void ColonyScene::OnApplicationQuit() {
    // Closing the window is a save-and-exit: nothing played is lost.
    if (!startedUp_) return;
    Settings::Save();
    if (LoopSeams::SaveGame) LoopSeams::SaveGame();  // a failure is logged and kept for the exit status
}

void ColonyScene::RunSteps(engine::App& app, long long steps) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // timeKeeper counts this scene's steps.
    const double target = static_cast<double>(game->timeKeeper) + static_cast<double>(steps);
    while (game->IsStarted && !engine::Application::QuitRequested() && static_cast<double>(game->timeKeeper) < target)
        app.Frame();
}
