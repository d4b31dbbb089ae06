#pragma once
// The colony scene headless as the game builds it, on a fresh engine, the process-wide state of
// a fresh run, a session of the test's own and its own data folder.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "engine/engine_fixture.h"
#include "game/session.h"
#include "persist/helper.h"
#include "support/clean_state.h"
#include "support/log_capture.h"
#include "ui/colony_scene.h"
#include "ui/colony_script_commands.h"
#include "ui/game_view.h"
#include "ui/hud_manager.h"
#include "ui/main_menu_manager.h"
#include "ui/menu_manager.h"
#include "ui/pan_zoom_manager.h"
#include "ui/script_camera.h"
#include "ui/sound_manager.h"
#include "ui/spaceship_manager.h"

// The title screen's controller in the scene running now; nullptr in any other scene.
inline MainMenuManager* TitleMenu() {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    return scene ? scene->FindBehaviour<MainMenuManager>() : nullptr;
}

class ColonySceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("regolith-ui-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Helper::SetDataDir(dir);
        Clean();
        session.seed = 1;
        RegisterGameScriptCommands();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Clean();
        Helper::Reset();
        std::filesystem::remove_all(dir);
    }
    static void Clean() {
        ResetProcessState();
        SoundManager::SetMusicHeard(true);
    }

    // The scenes registered as the game registers them, and the colony scene started on this
    // backend, as scripts start it.
    ColonyScene& StartOn(std::unique_ptr<engine::Backend> backend) {
        RegisterScenes(session);
        app_ = std::make_unique<engine::App>(std::move(backend));
        EXPECT_TRUE(app_->Start(ColonyScene::BuildIndex));
        colony = ColonyScene::Active();
        EXPECT_NE(colony, nullptr);
        return *colony;
    }
    // Headless; `withMapViews` false leaves the slots without pictures, as --seconds does.
    ColonyScene& Start(bool withMapViews = true, int width = 1080, int height = 1920) {
        session.withMapViews = withMapViews;
        return StartOn(std::make_unique<engine::HeadlessBackend>(width, height));
    }
    GameView& View() { return colony->view(); }
    GameManager& Game() { return colony->game(); }
    Colony& TheColony() { return colony->colony(); }
    SaveData& Data() { return colony->colony().data; }

    engine::Node& Node(const std::string& path) {
        engine::Node* n = colony->Find(path);
        EXPECT_NE(n, nullptr) << path;
        if (!n) throw std::runtime_error("no node " + path);
        return *n;
    }
    // Taps the centre of a node, as a finger would; fails the test when it is hidden or covered.
    void TapNode(const std::string& path) {
        engine::Node& node = Node(path);
        colony->UpdateView();
        ASSERT_TRUE(node.view.shown && node.view.alpha > 0) << path << " is hidden";
        const engine::Vec2 centre = colony->ScreenCenter(node);
        const auto hits = colony->RaycastAll(centre);
        ASSERT_FALSE(hits.empty()) << path << " takes no taps";
        ASSERT_TRUE(hits.front()->IsInside(node)) << path << " is covered by " << hits.front()->Path();
        Tap(centre);
    }
    // Drags the clipping list that holds a node, as a finger would, a third of the list's height at
    // a time, until the node lies wholly in sight; fails the test when it never does.
    void DragIntoSight(const std::string& path) {
        engine::Node& node = Node(path);
        const engine::Node* list = node.parent();
        while (list && !list->clipChildren) list = list->parent();
        ASSERT_NE(list, nullptr) << path << " is in no scrolling list";
        auto rect = [](const engine::Node& n) {  // in screen pixels, y down
            const engine::Rect r = n.LocalRect();
            const engine::Vec2 a = n.view.toScreen.Apply({r.x, r.y}), b = n.view.toScreen.Apply({r.x + r.w, r.y + r.h});
            return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        };
        for (int drags = 0; drags < 20; ++drags) {
            colony->UpdateView();
            const engine::Rect l = rect(*list), n = rect(node);
            if (n.y >= l.y - 0.5f && n.y + n.h <= l.y + l.h + 0.5f) return;
            // A finger moving up brings the entries below into sight.
            const int x = static_cast<int>(l.x + l.w / 2);
            const int middle = static_cast<int>(l.y + l.h / 2);
            const int third = static_cast<int>(l.h / 3), way = n.y > l.y ? -1 : 1;
            ASSERT_EQ(Script("drag " + std::to_string(x) + " " + std::to_string(middle - way * third) + " " +
                             std::to_string(x) + " " + std::to_string(middle + way * third) + "\nframes 2\n"),
                      0)
                << err.str();
        }
        FAIL() << path << " never came into sight";
    }
    bool Shown(const std::string& path) { return Node(path).activeInHierarchy(); }
    std::string TextOf(const std::string& path) {
        engine::Node& node = Node(path);
        return node.text ? node.text->text : std::string("<no text>");
    }

    // From the title screen: play, the load, start; the colony scene runs and has started up.
    void EnterColonyFromTitle() {
        ASSERT_EQ(Script("tap Title/btnPlay\n"), 0) << err.str();
        for (int frames = 0; TitleMenu() && TitleMenu()->Loading() && frames < 5000; ++frames) Frames(1);
        ASSERT_EQ(Script("tap Title/btnStart\n"), 0) << err.str();
        Frames(3);
        colony = ColonyScene::Active();
        ASSERT_NE(colony, nullptr);
        ASSERT_TRUE(colony->StartedUp());
    }

    // The effects the scene's sound player played since it was at turn `from`, read off its
    // sources, which take turns (so no more than one round of them).
    std::vector<std::string> PlayedSince(int from) {
        const SoundManager& sound = colony->sound();
        const int n = static_cast<int>(sound.sourceSounds.size());
        std::vector<std::string> played;
        for (int i = from; i != sound.indexSourceSound;) {
            i = (i + 1) % n;
            const auto& clip = sound.sourceSounds[static_cast<size_t>(i)]->clip;
            played.push_back(clip ? clip->name() : "");
        }
        return played;
    }
    int Turn() { return colony->sound().indexSourceSound; }

    // Runs script lines on the scene; the exit status. Output in out, errors in err.
    int Script(const std::string& text) {
        std::string error;
        const auto script = engine::ParseScript("test.script", text, error);
        if (!script) {
            err << error << '\n';
            return 1;
        }
        engine::ScriptRunner runner(*app_, out);
        return runner.Run(*script, err);
    }

    GameSession session;
    std::filesystem::path dir;
    LogCapture logs;
    ColonyScene* colony = nullptr;
    std::ostringstream out, err;
};
