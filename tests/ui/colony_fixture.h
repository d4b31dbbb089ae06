#pragma once
// The colony scene headless, on a fresh engine, a fresh colony state and its own data folder.

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/engine_fixture.h"
#include "persist/helper.h"
#include "sim/ports.h"
#include "support/clean_state.h"
#include "support/log_capture.h"
#include "ui/colony_scene.h"
#include "ui/colony_script_commands.h"
#include "ui/game_view.h"
#include "ui/pan_zoom_manager.h"
#include "ui/script_camera.h"
#include "ui/spaceship_manager.h"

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
        RegisterGameScriptCommands();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Clean();
        Helper::Reset();
        std::filesystem::remove_all(dir);
    }
    static void Clean() {
        ResetColonyState();
        Ports::Reset();
        PanZoomManager::Reset();
        ScriptCamera::Reset();
        SpaceshipManager::Reset();
        ColonyScene::resetGame = false;
        ColonyScene::withMapViews = true;
    }

    ColonyScene& Start() {
        colony = &Run<ColonyScene>();
        return *colony;
    }
    GameView& View() { return *colony->view(); }
    GameManager& Game() { return colony->game(); }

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

    std::filesystem::path dir;
    LogCapture logs;
    ColonyScene* colony = nullptr;
    std::ostringstream out, err;
};
