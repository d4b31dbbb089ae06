// A colony that cannot be saved, in the colony scene as the game builds it: the HUD's warning
// banner says so and why, once per scene; save-and-exit that fails the first time keeps the player
// in the colony under that banner. The saves fail here past a file-size limit, which binds root too.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "engine/sdl/renderer.h"

#include "persist/labels.h"
#include "game/save_data_manager.h"
#include "persist/settings.h"
#include "support/file_size_limit.h"
#include "support/text_fit.h"
#include "game/game_manager.h"
#include "ui/colony_fixture.h"
#include "ui/hud_manager.h"
#include "ui/menu_script_settings.h"
#include "ui/title_scene.h"

namespace {

// Drives a running colony into saves that fail and reads what the HUD's alert text says
// afterwards. A FileSizeLimit in scope makes the writes fail; an autosave, the exit button or the
// script's save command sets one off, and the tests then look at session.saves, the active scene
// and the banner. Banner and SetBanner reach the same text node, so a test can wipe it and see
// whether the game writes it again. The drawn variant reuses these helpers but builds its own app
// on an offscreen backend.
class SaveFailureTest : public ColonySceneTest {
protected:
    std::string Banner() const {
        // A missing node, or one without a text, reads as no message, so a test that expects words
        // fails on the comparison instead of crashing.
        const engine::Node* text = colony->hud().resourceBarAlert->Find("Text");
        return text && text->text ? text->text->text : "";
    }
    void SetBanner(const std::string& s) { colony->hud().resourceBarAlert->Find("Text")->text->text = s; }
};

TEST_F(SaveFailureTest, AFailedAutosaveShowsTheWarningBannerOnceWithItsCause) {
    Start();
    ASSERT_EQ(Script("wait 6\ncontinue\n"), 0) << err.str();
    FileSizeLimit limit(4096);  // a colony is about 120 KB
    ASSERT_EQ(Script("wait 60\n"), 0) << err.str();
    ASSERT_TRUE(session.saves.LastFailure());
    Frames(1);  // the frame after the writer has told the failure shows it
    // The label lookup follows whatever the label table holds; the literal on the next line pins
    // the English words themselves.
    EXPECT_EQ(Banner(), Labels::Get("MSG_SAVE_FAILED_TOO_LARGE"));
    EXPECT_EQ(Banner(), "Not saved: file too large");

    // Wiped so that a second announcement would be visible: the old message left standing would
    // look the same as a new one.
    SetBanner("");
    ASSERT_EQ(Script("wait 60\n"), 0) << err.str();
    EXPECT_TRUE(session.saves.LastFailure()) << "the next autosave failed too";
    EXPECT_EQ(Banner(), "") << "told once per scene";
    EXPECT_TRUE(Game().IsStarted) << "play goes on";
}

TEST_F(SaveFailureTest, SaveAndExitThatFailsStaysInTheColonyOnceThenLeaves) {
    Start();
    // The exit needs a scene under this index once it goes ahead, so the title scene is registered
    // before the button is tapped.
    engine::SceneManager::Register(MenuScriptSettings::kTitleSceneIndex, [] { return std::make_unique<TitleScene>(); });
    ASSERT_EQ(Script("wait 6\ncontinue\nopen Settings\n"), 0) << err.str();
    // Set only after the walkthrough script and kept to the end of the test, so both exits below
    // meet the same failure.
    FileSizeLimit limit(4096);
    ASSERT_EQ(Script("tap MenuSettings/btnExit\n"), 0) << err.str();
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveScene(), colony) << "the colony is not left unsaved at the first failure";
    EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::None) << "the menu closed, the banner shows over the colony";
    EXPECT_EQ(Banner(), Labels::Get("MSG_SAVE_FAILED_TOO_LARGE"));

    // The first failure closed the menu, so it has to be opened again before its button can be
    // tapped.
    ASSERT_EQ(Script("open Settings\ntap MenuSettings/btnExit\n"), 0) << err.str();
    Frames(1);
    EXPECT_NE(dynamic_cast<TitleScene*>(engine::SceneManager::ActiveScene()), nullptr) << "told once, the exit goes ahead";
}

TEST_F(SaveFailureTest, EachCauseHasItsTextAndItFitsTheBannerInEveryLanguage) {
    Start();
    const struct {
        int code;
        const char* id;
    } causes[] = {{ENOSPC, "MSG_SAVE_FAILED_DISK_FULL"}, {EDQUOT, "MSG_SAVE_FAILED_DISK_FULL"},
                  {EACCES, "MSG_SAVE_FAILED_NO_ACCESS"}, {EROFS, "MSG_SAVE_FAILED_NO_ACCESS"},
                  {EFBIG, "MSG_SAVE_FAILED_TOO_LARGE"},  {EISDIR, "MSG_SAVE_FAILED"},
                  {EIO, "MSG_SAVE_FAILED"}};
    TextFitCheck fit;
    for (const char* code : Settings::LanguageCodes) {
        Settings::Values->Language = code;
        Labels::Initialize();
        for (const auto& cause : causes) {
            // The reason string stays the same in each round while the expected text follows the
            // code, so the code alone picks the label.
            const std::string text = SaveFailureText({"reason", cause.code});
            EXPECT_EQ(text, Labels::Get(cause.id)) << code;
            SetBanner(text);
            fit.Check(*colony->hud().resourceBarAlert, std::string(code) + " " + cause.id);
        }
    }
    // Three languages times seven causes make 21 checks of one text each. A new language or cause
    // changes this number, and a banner text that was skipped would leave the count short.
    EXPECT_EQ(fit.checked, 3 * 7);
}

// The banner drawn offscreen in each language, written as a PNG file (to the folder in
// REGOLITH_SHOT_DIR when set) for looking at; its middle turns from the map to the banner.
class SaveFailureShot : public SaveFailureTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveFailureShot, TheBannerAsDrawn) {
    // The language is set and the labels reset before the scene is built, so that its texts come
    // out in the language under test.
    Settings::Values->Language = GetParam();
    Labels::Reset();
    engine::SceneManager::Register(ColonyScene::BuildIndex, [this] { return std::make_unique<ColonyScene>(session); });
    std::string error;
    auto backend = engine::OffscreenBackend::Create(1080, 1920, error);
    ASSERT_TRUE(backend) << error;
    app_ = std::make_unique<engine::App>(std::move(backend));
    ASSERT_TRUE(app_->Start(ColonyScene::BuildIndex));
    colony = static_cast<ColonyScene*>(engine::SceneManager::ActiveScene());
    ASSERT_EQ(Script("frames 2\n"), 0) << err.str();
    const engine::Node& banner = *colony->hud().resourceBarAlert;
    const auto middle = [&] {
        auto& target = static_cast<engine::OffscreenBackend&>(app_->backend()).target();
        const engine::Vec2 at = colony->ScreenCenter(banner);
        // ScreenCenter counts y from the bottom and the target counts rows from the top: a centre
        // at y 1800 is read in row 120.
        return target.PixelAt(static_cast<int>(at.x), 1920 - static_cast<int>(at.y));
    };
    const engine::Color before = middle();
    {
        // The block lifts the limit before the screenshot is written, since a PNG above 4096 bytes
        // would fail under it as well.
        FileSizeLimit limit(4096);
        ASSERT_EQ(Script("save\n"), 0) << err.str();
        EXPECT_NE(out.str().find("the colony could not be saved"), std::string::npos) << out.str();
    }
    ASSERT_EQ(Script("frames 15\n"), 0) << err.str();
    const char* shots = std::getenv("REGOLITH_SHOT_DIR");
    const std::string file = (shots && *shots ? std::string(shots) + "/" : ::testing::TempDir()) + "save_failed_" + GetParam() + ".png";
    EXPECT_TRUE(app_->Screenshot(file, error)) << error;
    const engine::Color after = middle();
    EXPECT_TRUE(after.r != before.r || after.g != before.g || after.b != before.b) << "the banner shows";
    EXPECT_EQ(Banner(), Labels::Get("MSG_SAVE_FAILED_TOO_LARGE"));
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveFailureShot, ::testing::Values("ENG", "RUS", "DEU"));

}  // namespace
