// The game speed on the HUD: a faster speed plays the same rules in the same order as x1 over the
// same play time, so the saves come out byte for byte the same; a pause stops play time but not
// the menus, and the settings menu's own pause gives a HUD pause back when it closes.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/time.h"
#include "ui/colony_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Played {
    std::string save;       // save0.dat after the closing save
    std::string autosaves;  // save1.bak and save2.bak: the minute autosaves before it
    float playSeconds = 0;
};

class GameSpeed : public ColonySceneTest {
protected:
    // A new colony in a data folder of its own, with experience queued so that the pour of every
    // frame counts; `script` is played on it, then the closing save.
    Played Play(const std::string& name, const std::string& script) {
        app_.reset();
        ResetAll();
        Clean();
        RegisterGameScriptCommands();
        const fs::path folder = dir / name;
        fs::create_directories(folder);
        Helper::SetDataDir(folder);
        Played played;
        GameSession run;
        run.seed = 7;
        run.resetGame = true;
        run.withMapViews = false;
        RegisterScenes(run);
        app_ = std::make_unique<engine::App>(std::make_unique<engine::HeadlessBackend>(1080, 1920));
        EXPECT_TRUE(app_->Start(ColonyScene::BuildIndex));
        colony = ColonyScene::Active();
        if (!colony) return played;
        colony->colony().AddXp(Enums::ExperienceType::OBJECTIVES, 3000.0f);
        EXPECT_EQ(Script(script), 0) << err.str();
        played.playSeconds = colony->colony().sceneTime.totalSeconds();
        app_.reset();
        engine::SceneManager::Reset();
        colony = nullptr;
        played.save = FileText(folder / "save0.dat");
        played.autosaves = FileText(folder / "save1.bak") + FileText(folder / "save2.bak");
        return played;
    }
};

TEST_F(GameSpeed, FasterPlayLeavesTheSavesOfTheSamePlayTime) {
    // 130 seconds of play at x1: two minute autosaves, then the closing save.
    const Played x1 = Play("x1", "tap btnSpeed1\nframes 3900\n");
    ASSERT_FALSE(x1.save.empty());
    ASSERT_FALSE(x1.autosaves.empty());
    EXPECT_GE(x1.playSeconds, 130);
    const struct {
        const char* button;
        int frames;  // the same play time
    } faster[] = {{"btnSpeed2", 3900 / 2}, {"btnSpeed4", 3900 / 4}};
    for (const auto& c : faster) {
        const Played played = Play(c.button, std::string("tap ") + c.button + "\nframes " + std::to_string(c.frames) + "\n");
        EXPECT_EQ(played.playSeconds, x1.playSeconds) << c.button;
        EXPECT_EQ(played.autosaves, x1.autosaves) << c.button;
        EXPECT_EQ(played.save, x1.save) << c.button;
    }
}

TEST_F(GameSpeed, APauseStopsPlayTimeButTheMenusStillOpen) {
    Start();
    ASSERT_EQ(Script("wait 6\ncontinue\nspeed 0\nframes 1\n"), 0) << err.str();
    const float played = TheColony().sceneTime.totalSeconds();
    const float steps = Game().timeKeeper;
    const float scene = engine::Time::timeSinceLevelLoad();
    ASSERT_EQ(Script("wait 5\ntap btnMenuResources\n"), 0) << err.str();
    EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::Resources);
    EXPECT_EQ(TheColony().sceneTime.totalSeconds(), played);
    EXPECT_EQ(Game().timeKeeper, steps);
    EXPECT_EQ(engine::Time::timeSinceLevelLoad(), scene) << "scene time stands still";
    EXPECT_TRUE(Node("btnSpeed0/Mark").activeSelf()) << "the pause is marked";
    EXPECT_FALSE(Node("btnSpeed1/Mark").activeSelf());

    ASSERT_EQ(Script("tap btnMenuResources\nspeed 1\nwait 3\n"), 0) << err.str();
    EXPECT_GE(TheColony().sceneTime.totalSeconds(), played + 2);
    EXPECT_TRUE(Node("btnSpeed1/Mark").activeSelf());
    EXPECT_FALSE(Node("btnSpeed0/Mark").activeSelf());
}

TEST_F(GameSpeed, ClosingTheSettingsKeepsAPauseAndASpeedOfTheHud) {
    Start();
    ASSERT_EQ(Script("wait 6\ncontinue\n"), 0) << err.str();
    for (const char* speed : {"btnSpeed0", "btnSpeed4"}) {
        ASSERT_EQ(Script(std::string("tap ") + speed + "\nopen Settings\n"), 0) << err.str();
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << speed << ": the settings hold the game still";
        ASSERT_EQ(Script("tap MenuSettings/btnClose\n"), 0) << err.str();
        const float played = TheColony().sceneTime.totalSeconds();
        ASSERT_EQ(Script("wait 2\n"), 0) << err.str();
        if (std::string(speed) == "btnSpeed0") {
            EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "still paused";
            EXPECT_EQ(TheColony().sceneTime.totalSeconds(), played);
        } else {
            EXPECT_EQ(engine::Time::timeScale(), 4.0f);
            EXPECT_GE(TheColony().sceneTime.totalSeconds(), played + 7) << "two seconds at x4";
        }
    }
}

}  // namespace
