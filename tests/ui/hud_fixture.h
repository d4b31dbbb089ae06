#pragma once
// A colony screen without the map, run headless: a new colony, a GameManager driven once per
// frame, the HUD, the alerts menu and the menu switching. Taps go through the real input path.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/time.h"
#include "engine/engine_fixture.h"
#include "support/clean_state.h"
#include "sim/ports.h"
#include "ui/hud_manager.h"
#include "ui/menu_manager.h"
#include "ui/menu_script_alerts.h"
#include "ui/pan_zoom_manager.h"
#include "ui/sound_manager.h"

// The colony controller's work of every frame (back key, steps), before the HUD's.
class LoopDriver : public engine::Behaviour {
public:
    explicit LoopDriver(GameManager& game) : game_(game) {}
    void Update() override { game_.Frame(engine::Time::timeSinceLevelLoad(), engine::Input::BackPressed()); }

private:
    GameManager& game_;
};

class HudScene : public engine::Scene {
public:
    static inline GameManager* game = nullptr;

    void Build() override {
        AddBehaviour<LoopDriver>(canvas(), *game);
        hud = &HudManager::Install(*this);
        alerts = &MenuScriptAlerts::Install(*this);
        menus = &MenuManager::Install(*this, *game);
    }
    void Start() override {
        game->LoadColony();
        game->Start();
    }

    HudManager* hud = nullptr;
    MenuScriptAlerts* alerts = nullptr;
    MenuManager* menus = nullptr;
};

class HudTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetColonyState();
        Ports::Reset();
        PanZoomManager::Reset();
        game_ = std::make_unique<GameManager>();
        HudScene::game = game_.get();
    }
    void TearDown() override {
        EngineTest::TearDown();  // the scene goes before the game it drives
        game_.reset();
        HudScene::game = nullptr;
        Ports::Reset();
        PanZoomManager::Reset();
        ResetColonyState();
    }

    HudScene& Start() {
        scene_ = &Run<HudScene>();
        return *scene_;
    }

    engine::Node& Node(const std::string& path) {
        engine::Node* n = scene_->Find(path);
        EXPECT_NE(n, nullptr) << path;
        if (!n) throw std::runtime_error("no node " + path);
        return *n;
    }

    // Taps the centre of a node, as a finger would; fails the test when it is hidden or covered.
    void TapNode(const std::string& path) {
        engine::Node& node = Node(path);
        scene_->UpdateView();
        ASSERT_TRUE(node.view.shown && node.view.alpha > 0) << path << " is hidden";
        const engine::Vec2 centre = scene_->ScreenCenter(node);
        const auto hits = scene_->RaycastAll(centre);
        ASSERT_FALSE(hits.empty()) << path << " takes no taps";
        ASSERT_TRUE(hits.front()->IsInside(node)) << path << " is covered by " << hits.front()->Path();
        Tap(centre);
    }

    bool Shown(const std::string& path) {
        engine::Node& node = Node(path);
        return node.activeInHierarchy();
    }

    std::string TextOf(const std::string& path) {
        engine::Node& node = Node(path);
        return node.text ? node.text->text : std::string("<no text>");
    }

    std::unique_ptr<GameManager> game_;
    HudScene* scene_ = nullptr;
};
