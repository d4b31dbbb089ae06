// The title screen: the language button's steps, the toggles saved by exit, the leaderboard's
// message without a games service, and play, the progress bar and start into the colony.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "app/scenes.h"
#include "engine/application.h"
#include "engine/time.h"
#include "persist/labels.h"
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

// Runs the title screen in a headless app and drives it with script taps and direct calls on its
// MainMenuManager. A test that needs particular settings calls WriteSettings before StartTitle, so
// that the new screen starts from that file. The checks then compare up to three places: what the
// nodes show, what Settings::Values holds in memory, and what Settings.json holds on disk. Those
// differ on purpose, since the buttons change memory at once while the file changes only on play
// or exit. The longer tests go on through the load into the colony and back to a new title screen.
class TitleTest : public ColonySceneTest {
protected:
    // The two scenes of the game under their build indices, the title screen running.
    MainMenuManager& StartTitle() {
        RegisterScenes(session);  // as the game registers them
        app_ = std::make_unique<engine::App>(std::make_unique<engine::HeadlessBackend>(1080, 1920));
        // EXPECT_ rather than ASSERT_, because gtest's fatal macros return without a value and
        // this helper returns a reference.
        EXPECT_TRUE(app_->Start(TitleScene::BuildIndex));
        Frames(1);
        EXPECT_NE(TitleMenu(), nullptr);
        return *TitleMenu();
    }
    // A settings file that the title screen reads as the process's first.
    void WriteSettings(const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the resets below.
        std::ofstream(dir / "Settings.json") << text;
        Settings::Reset();
        Labels::Reset();
    }
    static std::string Sprite(const engine::Node* n) {
        return n && n->image && n->image->sprite ? n->image->sprite->path : "";
    }
    // A null node counts as hidden, so a check that something is not shown passes for a missing
    // node too.
    static bool Shown(const engine::Node* n) { return n && n->activeSelf(); }
    // The sound player of the scene running now.
    static SoundManager* ActiveSound() { return SoundManager::Of(*engine::SceneManager::ActiveScene()); }
};

TEST_F(TitleTest, LanguageButtonStepsThroughTheLanguagesAndRelabels) {
    WriteSettings(R"({"Music":true,"Sound":true,"Language":"DEU"})");
    MainMenuManager& title = StartTitle();
    EXPECT_EQ(Sprite(title.btnLang), "Sprites/mainmenu/btn_lang_DEU");
    // The leaderboard has no service here: its message shows, in the current language.
    ASSERT_EQ(Script("tap Title/btnLeaderboard\n"), 0) << err.str();
    ASSERT_TRUE(Shown(title.txtDesc));
    EXPECT_EQ(title.txtDesc->text->text, "Ihr Rekord wird auf diesem Gerät gespeichert.");

    // The leaderboard's message is still on screen during this tap, so the checks below also prove
    // that a text already shown is replaced by its new translation.
    ASSERT_EQ(Script("tap Title/btnLang\n"), 0) << err.str();
    EXPECT_EQ(Settings::Values->Language, "ENG");
    EXPECT_EQ(Labels::Get("Music"), "Music");
    EXPECT_EQ(Sprite(title.btnLang), "Sprites/mainmenu/btn_lang_ENG");
    EXPECT_EQ(title.txtDesc->text->text, Labels::Get("NO_GAMES_SERVICE"));
    EXPECT_NE(ReadWholeFile(dir / "Settings.json").find("DEU"), std::string::npos) << "not saved by the button";

    // The first three rows are the full cycle. The last starts from a code outside it, which must
    // lead to ENG and not get stuck.
    const struct {
        const char* from;
        const char* to;
    } steps[] = {{"ENG", "RUS"}, {"RUS", "DEU"}, {"DEU", "ENG"}, {"FRA", "ENG"}};
    for (const auto& s : steps) {
        Settings::Values->Language = s.from;
        title.ToggleLang();
        EXPECT_EQ(Settings::Values->Language, s.to) << s.from;
        EXPECT_EQ(Sprite(title.btnLang), std::string("Sprites/mainmenu/btn_lang_") + s.to);
        // Wrapping one side in std::string compares the characters; two plain const char pointers
        // would compare addresses.
        EXPECT_EQ(Labels::Get("LANGUAGE_NAME"), s.to == std::string("RUS") ? "Русский" : s.to == std::string("DEU") ? "Deutsch" : "English");
    }
}

TEST_F(TitleTest, TogglesReachTheFileOnlyThroughExit) {
    MainMenuManager& title = StartTitle();
    ASSERT_TRUE(ActiveSound());
    SoundManager& sound = *ActiveSound();
    EXPECT_TRUE(sound.sourceMusic->isPlaying()) << "the title has its music";
    const std::string before = ReadWholeFile(dir / "Settings.json");
    ASSERT_EQ(Script("tap Title/Toggles/btnSound\ntap Title/Toggles/btnMusic\n"), 0) << err.str();
    EXPECT_FALSE(sound.sourceMusic->isPlaying()) << "the music button is heard at once";
    EXPECT_FALSE(sound.settings.Sound);
    // Looks again after two frames, so that a per-frame update which restarted the music would be
    // caught.
    Frames(2);
    EXPECT_FALSE(sound.sourceMusic->isPlaying());
    EXPECT_EQ(Sprite(title.btnSound), "Sprites/mainmenu/btn_sound0");
    EXPECT_EQ(Sprite(title.btnMusic), "Sprites/mainmenu/btn_music0");
    EXPECT_EQ(ReadWholeFile(dir / "Settings.json"), before);
    EXPECT_FALSE(engine::Application::QuitRequested());

    ASSERT_EQ(Script("tap Title/btnExit\n"), 0) << err.str();
    // Compares the whole text, so key order counts and an additional key would fail the test.
    EXPECT_EQ(ReadWholeFile(dir / "Settings.json"), R"({"Music":false,"Sound":false,"Language":"ENG"})");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(TitleTest, PlayLoadsTheColonyBehindAProgressBarAndStartEntersIt) {
    MainMenuManager& title = StartTitle();
    // The colony scene the load makes, as the game makes it, kept to reach it before it runs.
    ColonyScene* loaded = nullptr;
    // Has to come after StartTitle, whose RegisterScenes call sets up the same index, and before
    // play is tapped. The pointer kept here does not own the scene, which is handed to the caller.
    // The second load at the end of the test runs this function again and overwrites it.
    engine::SceneManager::Register(ColonyScene::BuildIndex, [this, &loaded] {
        auto scene = std::make_unique<ColonyScene>(session);
        loaded = scene.get();
        return scene;
    });
    // Sound is switched off first so that the file saved by play differs from the defaults, and
    // the colony's player has something to follow.
    ASSERT_EQ(Script("tap Title/Toggles/btnSound\ntap Title/btnPlay\n"), 0) << err.str();
    EXPECT_EQ(ReadWholeFile(dir / "Settings.json"), R"({"Music":true,"Sound":false,"Language":"ENG"})") << "saved by play";
    for (const engine::Node* n : {title.btnSound, title.btnMusic, title.btnLang, title.btnLeaderboard, title.btnPlay, title.btnExit})
        EXPECT_FALSE(Shown(n)) << n->name;
    EXPECT_TRUE(Shown(title.txtDesc));
    EXPECT_EQ(title.txtDesc->text->text, Labels::Get("LOADING_TEXT"));
    EXPECT_TRUE(Shown(title.imgProgressBg));
    EXPECT_TRUE(Shown(title.imgProgress));
    EXPECT_FALSE(Shown(title.btnStart));

    // The bar follows the load, never backwards, until the load waits for start.
    float last = title.imgProgress->image->fillAmount;
    int frames = 0;
    // The frame limit turns a load that never ends into a failed assertion below instead of a
    // hanging test.
    while (title.Loading() && frames < 5000) {
        Frames(1);
        ++frames;
        // The load can end inside the frame just run, and the bar is then hidden. Leaving here
        // keeps in last the fill of the final frame that was still loading, which is why it is
        // expected below 0.9.
        if (!title.Loading()) break;
        EXPECT_GE(title.imgProgress->image->fillAmount, last);
        last = title.imgProgress->image->fillAmount;
    }
    ASSERT_FALSE(title.Loading()) << "the load never finished";
    EXPECT_GT(frames, 2);
    EXPECT_LE(frames, 15) << "the colony loads in half a second at 30 frames a second";
    EXPECT_GT(last, 0.0f);
    EXPECT_LT(last, 0.9f);
    EXPECT_TRUE(Shown(title.btnStart));
    EXPECT_FALSE(Shown(title.imgProgress));
    EXPECT_FALSE(Shown(title.imgProgressBg));
    Frames(10);
    EXPECT_EQ(engine::SceneManager::ActiveIndex(), TitleScene::BuildIndex) << "held until start";
    ASSERT_NE(loaded, nullptr);
    // Both scenes exist at this point: the colony is built but not active, and the title still
    // runs.
    ASSERT_NE(loaded, engine::SceneManager::ActiveScene());
    ASSERT_TRUE(SoundManager::Of(*loaded)) << "the colony's player, made by the load";
    EXPECT_FALSE(SoundManager::Of(*loaded)->sourceMusic->isPlaying()) << "one music at a time: the colony's waits for start";

    ASSERT_EQ(Script("tap Title/btnStart\n"), 0) << err.str();
    Frames(2);
    ASSERT_EQ(engine::SceneManager::ActiveIndex(), ColonyScene::BuildIndex);
    ColonyScene* colonyScene = ColonyScene::Active();
    ASSERT_NE(colonyScene, nullptr);
    // The same address shows that start enters the scene built by the load and does not make a
    // second one.
    EXPECT_EQ(colonyScene, loaded);
    EXPECT_EQ(TitleMenu(), nullptr) << "the title screen went with its scene";
    Frames(2);
    EXPECT_TRUE(colonyScene->StartedUp());
    EXPECT_TRUE(colonyScene->game().IsStarted);
    ASSERT_TRUE(ActiveSound());
    EXPECT_FALSE(ActiveSound()->settings.Sound) << "the colony's sound player follows the saved settings";
    EXPECT_EQ(&ActiveSound()->scene(), colonyScene);
    EXPECT_TRUE(ActiveSound()->sourceMusic->isPlaying()) << "the colony has its music";

    // Save-and-exit leads back to a working title screen, and play enters the colony again.
    colonyScene->menus().OpenMenu(Enums::Menu::Settings);
    colonyScene->settingsMenu()->ExitGame();
    Frames(2);
    ASSERT_EQ(engine::SceneManager::ActiveIndex(), TitleScene::BuildIndex);
    ASSERT_NE(TitleMenu(), nullptr);
    // Fetched anew, because the menu behind title was destroyed with the first title scene.
    MainMenuManager& again = *TitleMenu();
    EXPECT_TRUE(Shown(again.btnPlay));
    again.LoadScene();
    while (again.Loading()) Frames(1);
    again.ReadyToStart();
    Frames(4);
    ASSERT_EQ(engine::SceneManager::ActiveIndex(), ColonyScene::BuildIndex);
    ASSERT_NE(ColonyScene::Active(), nullptr);
    EXPECT_TRUE(ColonyScene::Active()->game().IsStarted);
    // The time scale is global and outlives a scene, so a value left behind by the first colony
    // would show here.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TitleTest, TextsFitInEveryLanguage) {
    MainMenuManager& title = StartTitle();
    TextFitCheck fit;
    for (const char* code : Settings::LanguageCodes) {
        Settings::Values->Language = code;
        Labels::Initialize();
        for (const char* id : {"LOADING_TEXT", "NO_GAMES_SERVICE"}) {
            title.txtDesc->text->text = Labels::Get(id);
            title.txtDesc->SetActive(true);
            fit.Check(title.node(), std::string(code) + " " + id);
        }
    }
    // Three languages times two messages, one text each; a lower count would mean that a pass
    // measured nothing.
    EXPECT_EQ(fit.checked, 6);
}

// The player's text size from the settings file reaches the title's messages as it reaches the
// colony screen, each larger than at 100 % and still inside its box, in every language.
TEST_F(TitleTest, MessagesFollowTheTextSizeAndFit) {
    for (const char* code : Settings::LanguageCodes) {
        SCOPED_TRACE(code);
        WriteSettings(std::string(R"({"Music":true,"Sound":true,"Language":")") + code + R"(","TextSize":150})");
        MainMenuManager& title = StartTitle();
        TextFitCheck fit;
        // The leaderboard comes first because play hides the buttons.
        for (const char* tap : {"btnLeaderboard", "btnPlay"}) {
            ASSERT_EQ(Script(std::string("tap Title/") + tap + "\n"), 0) << err.str();
            ASSERT_TRUE(Shown(title.txtDesc));
            // The font size is worked out when the view updates, so it is read only after this
            // call, here and again at 100 %.
            engine::SceneManager::ActiveScene()->UpdateView();
            const float large = title.txtDesc->text->fontSize;
            fit.Check(title.node(), std::string(code) + " 150% " + tap);
            Settings::Values->TextSize = 100;
            engine::SceneManager::ActiveScene()->UpdateView();
            const float given = title.txtDesc->text->fontSize;
            // Both sizes belong to the same text in the same box. A label of 40 at 100 % would
            // have to be drawn above 50 here, with 60 as the full 150 %.
            EXPECT_GT(large, given * 1.25f) << tap << ": " << title.txtDesc->text->text;
            Settings::Values->TextSize = 150;
        }
        // The checker is new for each language, so two counts one text per tap.
        EXPECT_EQ(fit.checked, 2);
        while (title.Loading()) Frames(1);
    }
}

TEST_F(TitleTest, ExperienceStillQueuedWhenTheColonyEndsIsLost) {
    StartTitle();
    EnterColonyFromTitle();
    // Three sales queue more experience than the frames up to the exit pour.
    ASSERT_EQ(Script("wait 6\ncontinue\nsell 2 2\nsell 2 1\nsell 2 2\nopen Settings\ntap MenuSettings/btnExit\n"), 0)
        << err.str();
    // The queue is the colony's: it goes with the scene at the next frame.
    ASSERT_EQ(ColonyScene::Active(), colony);
    // Guards the test itself: with an empty queue nothing could be lost, and the comparison at the
    // end would prove nothing.
    ASSERT_GT(colony->colony().xpQueue, 0.0f) << "some experience was still queued when the colony ended";
    Frames(1);
    ASSERT_NE(TitleMenu(), nullptr) << "back at the title";
    const float saved = nlohmann::json::parse(ReadWholeFile(dir / "save0.dat"))["Xp"]["Value"].get<float>();

    EnterColonyFromTitle();
    // Gives experience wrongly carried over from the old queue sixty frames to pour in, which
    // would push the value above the saved one.
    Frames(60);
    EXPECT_EQ(Data().Xp.Value, saved) << "a fresh process would show the saved experience";
}

}  // namespace
