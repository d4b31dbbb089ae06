#include "ui/colony_scene.h"

#include <algorithm>
#include <typeinfo>

#include "engine/app.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/time.h"
#include "persist/labels.h"
#include "persist/logger.h"
#include "engine/animator.h"
#include "persist/settings.h"
#include "ui/desktop_keys.h"
#include "ui/game_view.h"
#include "ui/hud_manager.h"
#include "ui/menu_button_labels.h"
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
#include "ui/sound_manager.h"
#include "ui/text_fit.h"
#include "ui/spaceship_manager.h"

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

ColonyScene::ColonyScene(GameSession& session) : session_(session) {}

ColonyScene::~ColonyScene() {
    // The colony goes on in the next scene if no save can be read then.
    if (startedUp_ && colony_ && colony_->HasData()) session_.lastColony = std::make_unique<SaveData>(colony_->data);
    if (colony_) colony_->SetEvents(nullptr);
}

ColonyScene& ColonyOf(const engine::Behaviour& behaviour) {
    // The map and the HUD ask twice a frame, unseen frames too: the exact type is a cheaper test
    // than a cast, which remains for a scene derived from this one.
    engine::Scene& own = behaviour.scene();
    if (typeid(own) == typeid(ColonyScene)) return static_cast<ColonyScene&>(own);
    auto* scene = dynamic_cast<ColonyScene*>(&own);
    if (!scene) {
        Logger::Error("ColonyOf: a colony controller outside the colony scene");
        std::abort();
    }
    return *scene;
}

ColonyScene* ColonyScene::Active() { return dynamic_cast<ColonyScene*>(engine::SceneManager::ActiveScene()); }

void ColonyScene::Build() {
    Labels::SceneStarted();
    colony_ = std::make_unique<Colony>(session_.seed);
    colony_->services.SetGames(session_.games);
    colony_->services.SetAnalytics(session_.analytics);
    game_ = std::make_unique<GameManager>(*colony_, &session_.saves);
    game_->ResetGame = session_.resetGame;
    session_.resetGame = false;
    BuildMap();
    BuildScreen();
    RegisterMenus();
    AddBehaviour<StartUpScript>(world(), *this);
    // The player's text size reaches every panel and the HUD as they are shown.
    SizeLabelsByTextSize(*this);
    // Every controller is there: what the colony tells from now on reaches the screen.
    colony_->SetEvents(this);
}

void ColonyScene::BuildMap() {
    camera().background = engine::Color::Bytes(12, 8, 14);
    // The map: ground, slots, ships, and the colony's frame loop on the map node.
    view_ = GameView::Install(*this, session_.withMapViews);
    ships_ = SpaceshipManager::Install(*this);

    camera_ = &AddBehaviour<ScriptCamera>(world());
    auto& pan = AddBehaviour<PanZoomManager>(world());
    // A phone held upright first shows the middle of the colony, about eight slots across.
    pan.zoomOutMin = 16.0f;
    pan.zoomOutMax = 44.0f;
    pan.wheelZoom = 2.0f;
    panZoom_ = &pan;
    camera().position = {0.0f, 0.0f, -10.0f};
    camera().orthographicSize = pan.zoomOutMax;  // where the opening zoom starts
}

void ColonyScene::BuildScreen() {
    // The HUD before the panels, the menu switching last so that it finds every panel.
    HudManager& hud = HudManager::Install(*this);
    hud_ = &hud;
    sound_ = &SoundManager::Install(*this);
    // This scene's advertising controller; its rewarded video pays through the HUD. It paces
    // itself by the scene's play-time clock.
    ads_.emplace();
    Colony* colony = colony_.get();
    ads_->playTime = [colony] { return colony->sceneTime.totalSeconds(); };
    colony_->services.SetAds(&*ads_);
    ads_->onRewardedLoaded = [&hud] { hud.ShowRewardBtn(); };
    ads_->onRewardEarned = [&hud](float amount) { hud.RewardEarned(amount); };
    construction_ = &MenuScriptConstruction::Install(*this);
    detail_ = &MenuScriptDetail::Install(*this);
    cargo_ = &MenuScriptSpaceshipCargo::Install(*this);
    upgrade_ = &MenuScriptSpaceshipUpgrade::Install(*this);
    objectives_ = &MenuScriptObjectives::Install(*this);
    experience_ = &MenuScriptExperience::Install(*this);
    lifeSupport_ = &MenuScriptLifeSupport::Install(*this);
    resources_ = &MenuScriptResources::Install(*this);
    resourceDetail_ = &MenuScriptResourceDetail::Install(*this);
    settings_ = &MenuScriptSettings::Install(*this);
    // Before the menus: MenuManager::Install registers the alerts menu it finds.
    alerts_ = &MenuScriptAlerts::Install(*this);
    menus_ = &MenuManager::Install(*this);
    DesktopKeys::Install(*this);
    // Last on the canvas: the menu buttons' names show over everything.
    MenuButtonLabels::Install(*this);
}

// Each panel's set-up when its menu opens, and its refresh while open.
void ColonyScene::RegisterMenus() {
    MenuManager& menus = *menus_;
    auto& construction = *construction_;
    auto& detail = *detail_;
    auto& cargo = *cargo_;
    auto& upgrade = *upgrade_;
    auto& objectives = *objectives_;
    auto& profile = *experience_;
    auto& lifeSupport = *lifeSupport_;
    auto& resources = *resources_;
    auto& resourceDetail = *resourceDetail_;
    using Enums::Menu;
    menus.Register(Menu::Construction, {[&construction] { construction.Set(-1); }, [&construction] { construction.Tick(); }});
    menus.Register(Menu::Detail, {[&detail, &menus] { detail.Set(menus.SelectedBuilding()); }, [&detail] { detail.Tick(); }});
    SaveData& data = colony_->data;
    const auto cargoHooks = [&cargo](Spaceship& ship) {
        Spaceship* s = &ship;
        return MenuManager::MenuHooks{[&cargo, s] { cargo.Set(*s); }, [&cargo] { cargo.Tick(-1); }};
    };
    menus.Register(Menu::SpaceshipCargo0, cargoHooks(data.Spaceship0));
    menus.Register(Menu::SpaceshipCargo1, cargoHooks(data.Spaceship1));
    menus.Register(Menu::SpaceshipCargo2, cargoHooks(data.Spaceship2));
    menus.Register(Menu::SpaceshipUpgrade, {[&upgrade] { upgrade.Set(); }, {}});
    menus.Register(Menu::Objectives, {[&objectives] { objectives.SetAndTick(); }, [&objectives] { objectives.SetAndTick(); }});
    menus.Register(Menu::Experience, {[&profile] { profile.Set(); }, {}});
    menus.Register(Menu::LifeSupport, {[&lifeSupport] { lifeSupport.Set(); }, [&lifeSupport] { lifeSupport.Tick(); }});
    menus.Register(Menu::Resources, {[&resources] { resources.SetAndTick(); }, [&resources] { resources.SetAndTick(); }});
    // OpenMenuResourceDetail keeps the resource and runs this set-up before the panel opens.
    menus.Register(Menu::ResourceDetail, {[&resourceDetail, &menus] { resourceDetail.Set(menus.SelectedResource()); }, {}});
}

void ColonyScene::StartUp() {
    engine::Application::SetRunInBackground(true);
    engine::Application::SetTargetFrameRate(30);
    engine::Screen::SetNeverSleep(true);
    Settings::Initialize();
    engine::Animator::reducedMotion = Settings::Values->ReducedMotion;
    // A colony the last scene left in memory goes on unless a save is loaded over it. Taken
    // here, not in Build: the last scene goes only once this one is running.
    if (session_.lastColony) colony_->data = *session_.lastColony;
    // The map was built with the scene; the menus hid their panels and wired the HUD buttons.
    game_->LoadColony();
    if (colony_->data.msgIndex >= 8) menus_->SetObjectivesButtonParam(1);
    if (ships_) ships_->StartUp();
    view_->WireSlots();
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
    game_->Save();  // a failure is logged and kept for the exit status
}

void ColonyScene::RunSteps(engine::App& app, long long steps) {
    ColonyScene* scene = Active();
    if (!scene || !scene->game_) return;
    GameManager* game = scene->game_.get();
    // timeKeeper counts this scene's steps.
    const double target = static_cast<double>(game->timeKeeper) + static_cast<double>(steps);
    // A paused game would never get there.
    while (game->IsStarted && scene->view_->Speed() > 0 && !engine::Application::QuitRequested() &&
           static_cast<double>(game->timeKeeper) < target)
        app.Frame();
}

void ColonyScene::RunStepsUnseen(engine::App& app, long long steps) {
    ColonyScene* scene = Active();
    if (!scene || !scene->game_) return;
    GameManager* game = scene->game_.get();
    const double target = static_cast<double>(game->timeKeeper) + static_cast<double>(steps);
    scene->unseen_ = true;
    while (game->IsStarted && scene->view_->Speed() > 0 && !engine::Application::QuitRequested() &&
           static_cast<double>(game->timeKeeper) < target) {
        // Most frames only wait for the next step: their clocks are moved on at once.
        if (const int idle = scene->IdleFramesAhead(); idle > 0) app.SkipFrames(idle);
        app.SkipFrame();
        scene->FrameRules();
    }
    scene->unseen_ = false;
    if (scene->figuresStale_) {
        scene->figuresStale_ = false;
        scene->hud_->ShowFigures();
    }
}

void ColonyScene::FrameRules() {
    // The map's behaviour was added before the HUD's, so a frame updates it first.
    for (engine::Behaviour* b : {static_cast<engine::Behaviour*>(view_), static_cast<engine::Behaviour*>(hud_)}) {
        if (b->enabled && b->node().activeInHierarchy()) b->Update();
    }
}

int ColonyScene::IdleFramesAhead() const {
    if (!engine::Time::FixedStep() || !(engine::Time::timeScale() > 0)) return 0;
    // A pour, the back key's pause, or a part of the map or HUD switched off: frame by frame.
    if (colony_->xpQueue > 0.0f || engine::Input::BackPressed()) return 0;
    for (const engine::Behaviour* b : {static_cast<const engine::Behaviour*>(view_), static_cast<const engine::Behaviour*>(hud_)})
        if (!b->enabled || !b->node().activeInHierarchy()) return 0;
    // A frame's parts all come at or before its own time, which grows with every frame.
    const GameManager& game = *game_;
    if (!game.Waiting(engine::Time::timeSinceLevelLoadIn(1))) return 0;
    const double perFrame = static_cast<double>(engine::Time::timeScale()) / engine::App::kHeadlessRate;
    const double ahead = (static_cast<double>(game.timeKeeper) - engine::Time::timeSinceLevelLoad()) / perFrame;
    int idle = static_cast<int>(std::clamp(ahead, 1.0, 1e6));
    // The estimate only starts the search; the frames' own times decide.
    while (idle > 1 && !game.Waiting(engine::Time::timeSinceLevelLoadIn(idle))) --idle;
    while (game.Waiting(engine::Time::timeSinceLevelLoadIn(idle + 1))) ++idle;
    return idle;
}

void ColonyScene::ShowResult(const ActionResult& result) {
    if (result || result.alert.empty()) return;
    // Through the colony, which logs it and tells its listener, as every warning goes.
    if (!result.label.empty())
        colony_->WarnLabel(result.label, result.help, result.labelArg);
    else
        colony_->Warn(result.alert, result.help);
}

// ---- What the colony tells

void ColonyScene::SlotChanged(int index) { view_->SetBuildingImage(index); }
void ColonyScene::SlotDemolished(int index) { view_->Demolish(index); }
void ColonyScene::SlotClock(int index, float progress) { view_->SetBuildingFill(index, progress); }

void ColonyScene::AlertRaised(int index, Enums::AlertType type, Enums::Resource resource, bool halted) {
    if (halted) view_->HideImageFloat(index);
    view_->SetAlert(index, type, resource);
}

void ColonyScene::AlertCleared(int index, bool restarted) {
    if (restarted) view_->ShowImageFloat(index, Enums::Resource::None);  // the slot remembers its product
    view_->ClearAlert(index);
}

void ColonyScene::MessageShown(const std::string& text) { hud_->DisplayMessage(text); }
void ColonyScene::MessageClosed() { hud_->HideMessage(); }

void ColonyScene::Warning(const std::string& text, Enums::Resource help) {
    hud_->ShowAlert(text);
    if (help != Enums::Resource::None) hud_->ShowResourceHelp(help);
}

void ColonyScene::Revealed(const std::string& text) { hud_->ShowRevealAnim(text); }
void ColonyScene::ExperienceGained(bool levelUp) { hud_->ShowExperience(levelUp); }
void ColonyScene::ShipLeaving(int) { menus_->CloseMenu(); }

void ColonyScene::ShipLaunched(int index) {
    if (ships_) ships_->AnimateLaunch(index);
}

void ColonyScene::ShipLanding(int index) {
    if (ships_) ships_->AnimateLand(index);
}

void ColonyScene::SoundPlayed(const std::string& name) { sound_->PlaySound(name); }

void ColonyScene::Guide(GuideCue cue) {
    switch (cue) {
        case GuideCue::ConstructionMenu: menus_->ShowConstructionArrow(); break;
        case GuideCue::TradeShip: menus_->ShowTradeShipArrow(); break;
        case GuideCue::CloseMenus:
            menus_->CloseMenu();
            // The step that took the camera to a place is over: back to where the player was.
            if (panZoom_) panZoom_->GlideBack();
            break;
        case GuideCue::ObjectivesComplete: menus_->SetObjectivesButtonParam(1); break;
    }
}

void ColonyScene::Stepped() {
    menus_->UpdateCurrentMenu();
    if (!unseen_) {
        hud_->UpdateHUD();
        return;
    }
    figuresStale_ = true;
    hud_->StepResourceHelp();
}
