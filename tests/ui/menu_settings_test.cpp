// The colony's settings panel: the toggles change the settings and the sound player but not the
// file, closing resumes the paused colony, save-and-exit writes everything and leaves for the
// title scene; its texts fit in the three languages.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/time.h"
#include "persist/format.h"
#include "persist/labels.h"
#include "game/save_data_manager.h"
#include "persist/settings.h"
#include "sim/save_data.h"
#include "support/files.h"
#include "support/text_fit.h"
#include "ui/colony_fixture.h"
#include "ui/main_menu_manager.h"
#include "ui/menu_script_settings.h"
#include "ui/sound_manager.h"
#include "ui/title_scene.h"

namespace {

// Drives the settings panel of a running colony with script lines that tap its buttons, then
// checks the settings, the sound player, the clock and the files on disk. Each test starts from
// OpenSettings, which leaves the game paused behind the panel. Toggles act on memory at once,
// while the files are compared separately to show when a save happens. The two language tests
// switch the language with the panel open and count the texts measured.
class MenuSettingsTest : public ColonySceneTest {
protected:
    // The colony started, its opening message dismissed and the settings panel open.
    MenuScriptSettings& OpenSettings(const std::string& before = "") {
        Start();
        // The lines in `before` run after the opening message is gone and before the panel opens;
        // they must end with a newline, or the last one would merge with "open Settings". EXPECT
        // is used because gtest's ASSERT macros need a function returning void, so a failed script
        // is reported and the test goes on.
        EXPECT_EQ(Script("wait 6\ncontinue\n" + before + "open Settings\n"), 0) << err.str();
        EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::Settings);
        return *colony->settingsMenu();
    }
    // A missing button, child, image or sprite gives an empty string, so the comparison in the
    // test fails instead of a null pointer being followed.
    static std::string Sprite(const engine::Node* button) {
        const engine::Node* image = button ? button->FindChild("Image") : nullptr;
        return image && image->image && image->image->sprite ? image->image->sprite->path : "";
    }
};

TEST_F(MenuSettingsTest, TogglesChangeTheSettingsAndTheSoundPlayerButNotTheFile) {
    MenuScriptSettings& menu = OpenSettings();
    // Read once the panel is open, so the later comparison covers the toggles alone.
    const std::string before = ReadWholeFile(dir / "Settings.json");
    SoundManager& sound = colony->sound();
    EXPECT_TRUE(sound.IsMuted) << "the pause silences";
    EXPECT_FLOAT_EQ(sound.sourceMusic->volume(), 0.0f);
    EXPECT_TRUE(sound.sourceMusic->isPlaying()) << "the music goes on, unheard";
    EXPECT_EQ(Sprite(menu.btnSound), "Sprites/mainmenu/btn_nav_sound1");
    EXPECT_EQ(Sprite(menu.btnMusic), "Sprites/mainmenu/btn_nav_music1");

    ASSERT_EQ(Script("tap MenuSettings/btnSound\ntap MenuSettings/btnMusic\n"), 0) << err.str();
    EXPECT_FALSE(Settings::Values->Sound);
    EXPECT_FALSE(Settings::Values->Music);
    // The player has to learn of the change too, not only the shared Settings::Values.
    EXPECT_FALSE(sound.settings.Sound);
    EXPECT_FALSE(sound.settings.Music);
    EXPECT_FALSE(sound.sourceMusic->isPlaying()) << "music off stops it at once";
    EXPECT_EQ(Sprite(menu.btnSound), "Sprites/mainmenu/btn_nav_sound0");
    EXPECT_EQ(Sprite(menu.btnMusic), "Sprites/mainmenu/btn_nav_music0");
    EXPECT_EQ(ReadWholeFile(dir / "Settings.json"), before) << "only save-and-exit saves";

    // Sound back on: still silent while the panel is open.
    ASSERT_EQ(Script("tap MenuSettings/btnSound\n"), 0) << err.str();
    EXPECT_TRUE(sound.settings.Sound);
    EXPECT_EQ(Sprite(menu.btnSound), "Sprites/mainmenu/btn_nav_sound1");
    // The mute belongs to the pause and is kept apart from the Sound setting, so turning sound on
    // must not lift it.
    EXPECT_TRUE(sound.IsMuted);

    // Music back on: the next track starts at once, unheard until the panel closes.
    const int last = sound.currentMusicIndex;
    ASSERT_EQ(Script("tap MenuSettings/btnMusic\n"), 0) << err.str();
    EXPECT_TRUE(sound.sourceMusic->isPlaying());
    // The three tracks go round: after index 2 comes (2 + 1) % 3 = 0.
    EXPECT_EQ(sound.currentMusicIndex, (last + 1) % 3);
    ASSERT_EQ(Script("tap MenuSettings/btnClose\n"), 0) << err.str();
    EXPECT_FLOAT_EQ(sound.sourceMusic->volume(), SoundManager::MusicLevel);
}

TEST_F(MenuSettingsTest, CloseResumesThePausedColony) {
    OpenSettings();
    // Taken with the panel already open, so both later comparisons start from the paused count.
    const long long steps = Game().timeKeeper;
    EXPECT_FALSE(Game().IsStarted);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_EQ(Script("wait 2\n"), 0) << err.str();
    EXPECT_EQ(Game().timeKeeper, steps) << "no steps while paused";

    ASSERT_EQ(Script("tap MenuSettings/btnClose\n"), 0) << err.str();
    EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::None);
    EXPECT_FALSE(colony->canvas().FindChild("MenuSettings")->activeSelf());
    EXPECT_TRUE(Game().IsStarted);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(colony->sound().IsMuted);
    // The same wait that added no steps during the pause must add some now.
    ASSERT_EQ(Script("wait 2\n"), 0) << err.str();
    EXPECT_GT(Game().timeKeeper, steps);
}

TEST_F(MenuSettingsTest, SaveAndExitWritesTheSettingsAndTheColonyAndLeavesForTheTitle) {
    OpenSettings("construct SOLARARRAY 207\n");
    // Registered before the exit button is tapped, so that the scene switch has a title scene to
    // build.
    engine::SceneManager::Register(MenuScriptSettings::kTitleSceneIndex, [] { return std::make_unique<TitleScene>(); });
    ASSERT_EQ(Script("tap MenuSettings/btnSound\n"), 0) << err.str();
    // With the old save gone, finding the file after the exit proves that the exit wrote it.
    std::filesystem::remove(dir / "save0.dat");

    ASSERT_EQ(Script("tap MenuSettings/btnExit\n"), 0) << err.str();
    // The panel had stopped the clock; a scale left at 0 would carry over into the title scene.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Compared as exact text, key order and spacing included: only Sound was tapped, so Music
    // stays true.
    EXPECT_EQ(ReadWholeFile(dir / "Settings.json"), R"({"Music":true,"Sound":false,"Language":"ENG"})");
    ASSERT_TRUE(std::filesystem::exists(dir / "save0.dat"));
    Frames(1);  // the switch comes at the start of the next frame
    EXPECT_NE(dynamic_cast<TitleScene*>(engine::SceneManager::ActiveScene()), nullptr) << "the title scene runs";
    EXPECT_NE(TitleMenu(), nullptr);

    // The colony is checked through its file, since the scene that held it has been replaced;
    // building 207 is the one constructed before the panel opened.
    const auto saved = SaveDataManager::Load("save0.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Buildings[207].ID, "SOLARARRAY");
}

TEST_F(MenuSettingsTest, TextsFitInEveryLanguage) {
    MenuScriptSettings& menu = OpenSettings();
    TextFitCheck fit;
    for (const char* code : Settings::LanguageCodes) {
        Settings::Values->Language = code;
        // The order matters: the language is chosen, then its labels are loaded, and only then can
        // SetTexts put them on the panel.
        Labels::Initialize();
        menu.SetTexts();
        EXPECT_EQ(menu.txtSaveAndExit->text->text, Format::ToUpper(Labels::Get("SaveAndExit")));
        fit.Check(menu.node(), code);
    }
    // The count keeps the test from passing on too few texts: ten in each of three languages make
    // 30.
    EXPECT_EQ(fit.checked, 3 * 10);  // title, four rows with the motion and text size states, save-and-exit, keys, close
}

TEST_F(MenuSettingsTest, TheKeysButtonOpensTheKeysPanelAndItsCloseButtonClosesIt) {
    MenuScriptSettings& menu = OpenSettings();
    ASSERT_FALSE(menu.panelKeys->activeSelf());
    TextFitCheck fit;
    for (const char* code : Settings::LanguageCodes) {
        Settings::Values->Language = code;
        Labels::Initialize();
        menu.SetTexts();
        // Each pass opens and closes the panel again, so every language starts from the same
        // closed state.
        ASSERT_EQ(Script("tap MenuSettings/btnKeys\n"), 0) << err.str();
        EXPECT_TRUE(Shown("MenuSettings/PanelKeys")) << code;
        EXPECT_EQ(TextOf("PanelKeys/KeysRowPause/txtKey"), Labels::Get("KEYS_PAUSE_KEY"));
        EXPECT_EQ(TextOf("PanelKeys/KeysRowPause/txtAction"), Labels::Get("KEYS_PAUSE"));
        fit.Check(*menu.panelKeys, code);
        ASSERT_EQ(Script("tap PanelKeys/btnKeysClose\n"), 0) << err.str();
        EXPECT_FALSE(Shown("MenuSettings/PanelKeys")) << code;
        // The keys panel lies inside the settings menu and is no menu of its own, so the current
        // menu stays Settings throughout.
        EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::Settings) << "back on the settings panel";
    }
    EXPECT_EQ(fit.checked, 3 * 14);  // the title, six rows of two, close

    // Left open when the settings menu closes, it is gone the next time the menu opens.
    ASSERT_EQ(Script("tap MenuSettings/btnKeys\ntap btnMenuSettings\nopen Settings\n"), 0) << err.str();
    // Makes sure the menu really is open again; otherwise the keys panel could be out of sight
    // merely because its parent is.
    EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::Settings);
    EXPECT_FALSE(Shown("MenuSettings/PanelKeys"));
}

}  // namespace
