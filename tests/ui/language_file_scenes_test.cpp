// A language file that cannot be read, through the game's two scenes as the game builds them:
// each scene reads it once, not once for every text it shows, and a scene after the file is back
// shows the texts again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/scenes.h"
#include "persist/labels.h"
#include "persist/settings.h"
#include "ui/colony_fixture.h"
#include "ui/main_menu_manager.h"
#include "ui/menu_script_settings.h"
#include "ui/title_scene.h"

namespace {

class LanguageFileScenes : public ColonySceneTest {
protected:
    void SetUp() override {
        ColonySceneTest::SetUp();
        // The shipped texts without the English table, which the default settings ask for.
        text = dir / "assets" / "text";
        std::filesystem::create_directories(text);
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(REGOLITH_SOURCE_ASSETS) / "text"))
            if (e.path().filename() != "Lang_ENG.json") std::filesystem::copy(e.path(), text / e.path().filename());
        Helper::SetAssetDir(dir / "assets");
    }
    long Reads() const {
        return std::count(logs.lines.begin(), logs.lines.end(),
                          "[VORPEL] <color=red>Error: </color>Helper.ReadTextFile.FILE_NOT_FOUND Lang_ENG");
    }
    long LabelLines() const {
        return std::count_if(logs.lines.begin(), logs.lines.end(), [](const std::string& l) {
            return l.find("Label") != std::string::npos || l.find("Lang_") != std::string::npos;
        });
    }

    std::filesystem::path text;
};

TEST_F(LanguageFileScenes, AMissingLanguageFileIsReadOncePerScene) {
    RegisterScenes(session);
    app_ = std::make_unique<engine::App>(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    ASSERT_TRUE(app_->Start(TitleScene::BuildIndex));
    Frames(30);
    ASSERT_NE(TitleMenu(), nullptr);
    EXPECT_EQ(Reads(), 0) << "the title screen shows no text until play";

    // The loading text is the title's one read; the colony scene loading behind it may make its own.
    ASSERT_EQ(Script("tap Title/btnPlay\n"), 0) << err.str();
    EXPECT_GE(Reads(), 1);
    Frames(30);
    EXPECT_LE(Reads(), 2);
    for (int i = 0; i < 5000 && TitleMenu()->Loading(); ++i) Frames(1);
    ASSERT_EQ(Script("tap Title/btnStart\n"), 0) << err.str();
    Frames(2);
    ASSERT_EQ(engine::SceneManager::ActiveIndex(), ColonyScene::BuildIndex);
    ColonyScene::RunSteps(*app_, 135);
    EXPECT_EQ(Reads(), 2) << "the colony scene's one read";
    EXPECT_EQ(LabelLines(), 4) << "each read and its one line";
    EXPECT_FALSE(Labels::Collection);

    std::filesystem::copy(std::filesystem::path(REGOLITH_SOURCE_ASSETS) / "text" / "Lang_ENG.json", text / "Lang_ENG.json");
    ASSERT_EQ(Script("open Settings\ntap MenuSettings/btnExit\n"), 0) << err.str();
    Frames(3);
    ASSERT_EQ(engine::SceneManager::ActiveIndex(), TitleScene::BuildIndex);
    EXPECT_EQ(Labels::Get("LANGUAGE_NAME"), "English") << "the new scene reads the file again";
    EXPECT_EQ(Reads(), 2);
}

}  // namespace
