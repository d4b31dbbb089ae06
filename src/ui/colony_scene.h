#pragma once
// The colony scene: the map with its slots and ships under the panning camera, the HUD and the
// menu panels over it, the colony it plays and GameManager's loop over it. The scene owns the
// colony and listens to it: each thing the colony reports goes to the controller that shows it.
// Closing the window while it runs saves the settings and the colony, as the settings menu's
// save-and-exit does.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "game/game_manager.h"
#include "game/session.h"
#include "services/ad_manager.h"
#include "sim/action_result.h"
#include "sim/colony.h"
#include "sim/events.h"

namespace engine {
class App;
}
class GameView;
class HudManager;
class MenuManager;
class SoundManager;
class SpaceshipManager;
class PanZoomManager;
class ScriptCamera;
class MenuScriptAlerts;
class MenuScriptConstruction;
class MenuScriptDetail;
class MenuScriptSpaceshipCargo;
class MenuScriptSpaceshipUpgrade;
class MenuScriptObjectives;
class MenuScriptExperience;
class MenuScriptLifeSupport;
class MenuScriptResources;
class MenuScriptResourceDetail;
class MenuScriptSettings;

class ColonyScene : public engine::Scene, public ColonyEvents {
public:
    static constexpr int BuildIndex = 1;

    explicit ColonyScene(GameSession& session);
    ~ColonyScene() override;

    void Build() override;
    void OnApplicationQuit() override;
    // The map's and the ships' pictures, read while the scene loads in the background.
    std::vector<std::string> Preload() const override;

    // The start-up of the colony; run by the scene's last behaviour, after the HUD's start.
    void StartUp();
    bool StartedUp() const { return startedUp_; }

    Colony& colony() { return *colony_; }
    GameManager& game() { return *game_; }
    GameSession& session() { return session_; }

    // The scene's controllers, made by Build.
    GameView& view() { return *view_; }
    HudManager& hud() { return *hud_; }
    MenuManager& menus() { return *menus_; }
    SoundManager& sound() { return *sound_; }
    SpaceshipManager* ships() { return ships_; }
    PanZoomManager* panZoom() { return panZoom_; }
    ScriptCamera* camera2d() { return camera_; }
    AdManager& ads() { return *ads_; }
    MenuScriptAlerts* alertsMenu() { return alerts_; }
    MenuScriptConstruction* constructionMenu() { return construction_; }
    MenuScriptDetail* detailMenu() { return detail_; }
    MenuScriptSpaceshipCargo* cargoMenu() { return cargo_; }
    MenuScriptSpaceshipUpgrade* upgradeMenu() { return upgrade_; }
    MenuScriptObjectives* objectivesMenu() { return objectives_; }
    MenuScriptExperience* experienceMenu() { return experience_; }
    MenuScriptLifeSupport* lifeSupportMenu() { return lifeSupport_; }
    MenuScriptResources* resourcesMenu() { return resources_; }
    MenuScriptResourceDetail* resourceDetailMenu() { return resourceDetail_; }
    MenuScriptSettings* settingsMenu() { return settings_; }

    // What the screen shows of an action's answer: a refusal's warning (with its resource's help).
    void ShowResult(const ActionResult& result);

    // The colony scene running now, if any.
    static ColonyScene* Active();
    // Frames of the app until this many more steps of play have run (or the loop stops).
    static void RunSteps(engine::App& app, long long steps);
    // The same play without the frames, for play nobody watches (--seconds): each frame only
    // moves the clock and runs what of it is a rule, so the colony ends exactly as RunSteps
    // leaves it, thirty experience pours a second of play included. The HUD's figures are
    // written once, after the last step.
    static void RunStepsUnseen(engine::App& app, long long steps);

    // ColonyEvents: the colony tells, the controllers show.
    void SlotChanged(int index) override;
    void SlotDemolished(int index) override;
    void SlotClock(int index, float progress) override;
    void AlertRaised(int index, Enums::AlertType type, Enums::Resource resource, bool halted) override;
    void AlertCleared(int index, bool restarted) override;
    void MessageShown(const std::string& text) override;
    void MessageClosed() override;
    void Warning(const std::string& text, Enums::Resource help) override;
    void Revealed(const std::string& text) override;
    void ExperienceGained(bool levelUp) override;
    void ShipLeaving(int index) override;
    void ShipLaunched(int index) override;
    void ShipLanding(int index) override;
    void SoundPlayed(const std::string& name) override;
    void Guide(GuideCue cue) override;
    void Stepped() override;

private:
    void BuildMap();
    void BuildScreen();
    void RegisterMenus();
    // A frame's rules in the frame's order: the map's update (the loop's step), then the HUD's
    // (the experience pour), each only when the frame would run it.
    void FrameRules();
    // Frames from the next one on whose rules would do nothing: no step due, nothing to pour.
    int IdleFramesAhead() const;

    GameSession& session_;
    std::unique_ptr<Colony> colony_;
    std::unique_ptr<GameManager> game_;
    std::optional<AdManager> ads_;
    GameView* view_ = nullptr;
    HudManager* hud_ = nullptr;
    MenuManager* menus_ = nullptr;
    SoundManager* sound_ = nullptr;
    SpaceshipManager* ships_ = nullptr;
    PanZoomManager* panZoom_ = nullptr;
    ScriptCamera* camera_ = nullptr;
    MenuScriptAlerts* alerts_ = nullptr;
    MenuScriptConstruction* construction_ = nullptr;
    MenuScriptDetail* detail_ = nullptr;
    MenuScriptSpaceshipCargo* cargo_ = nullptr;
    MenuScriptSpaceshipUpgrade* upgrade_ = nullptr;
    MenuScriptObjectives* objectives_ = nullptr;
    MenuScriptExperience* experience_ = nullptr;
    MenuScriptLifeSupport* lifeSupport_ = nullptr;
    MenuScriptResources* resources_ = nullptr;
    MenuScriptResourceDetail* resourceDetail_ = nullptr;
    MenuScriptSettings* settings_ = nullptr;
    bool startedUp_ = false;
    // Steps nobody sees leave the HUD's figures to be written once, when the play is seen again.
    bool unseen_ = false;
    bool figuresStale_ = false;
};

// The colony scene a behaviour of the colony screen lives in.
ColonyScene& ColonyOf(const engine::Behaviour& behaviour);
