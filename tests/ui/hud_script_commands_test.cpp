// The HUD's script commands, run by the script driver on the colony screen.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/script.h"
#include "hud_fixture.h"
#include "ui/hud_script_commands.h"

namespace {

// Runs script text against the app the fixture has already started, so a test calls Start() before
// RunScript, which dereferences app_. Errors come back as the return value, while what the
// commands print is kept in output for later checks.
class HudScriptTest : public HudTest {
protected:
    // Runs a script; the error output, empty when every line ran.
    std::string RunScript(const std::string& text) {
        RegisterHudScriptCommands();
        std::string error;
        const auto script = engine::ParseScript("hud.script", text, error);
        // A script that does not parse returns here before any line runs, and output keeps the
        // text of the previous run.
        if (!script) return error;
        std::ostringstream scriptOut, scriptErr;
        engine::ScriptRunner runner(*app_, scriptOut);
        runner.Run(*script, scriptErr);
        output = scriptOut.str();
        return scriptErr.str();
    }
    std::string output;
};

TEST_F(HudScriptTest, ContinueClosesTheOpenMessageBox) {
    Start();
    Hud().ShowMessageBox("one");
    Hud().ShowMessageBox("two");
    // The empty error shows that both continues found an open box: the first closes "one", text
    // then prints "two", and the second closes that.
    EXPECT_EQ(RunScript("frames 2\ncontinue\nframes 5\ntext MessageBox/Txt\ncontinue\n"), "");
    EXPECT_NE(output.find("two "), std::string::npos) << output;
    EXPECT_FALSE(Hud().isMessageBoxActive);
}

TEST_F(HudScriptTest, ContinueWithNoMessageBoxFailsClearly) {
    Start();
    EXPECT_EQ(RunScript("continue\n"), "hud.script:1: continue: no message box is open\n");
}

TEST_F(HudScriptTest, OpenTapsTheMenusHudButton) {
    Start();
    EXPECT_EQ(RunScript("open Alerts\n"), "");
    EXPECT_EQ(Menus().currentMenuType, Enums::Menu::Alerts);
    EXPECT_EQ(RunScript("open LifeSupport\n"), "");
    EXPECT_EQ(Menus().currentMenuType, Enums::Menu::LifeSupport);
    EXPECT_EQ(RunScript("open LifeSupport\n"), "");  // a second tap closes it
    EXPECT_EQ(Menus().currentMenuType, Enums::Menu::None);
}

TEST_F(HudScriptTest, OpenFailsClearlyForMenusWithoutAButtonAndUnknownNames) {
    Start();
    // Detail is a real menu name, so it gets a different error from the unknown name below.
    EXPECT_EQ(RunScript("open Detail\n"),
              "hud.script:1: open Detail: the HUD has no button for this menu (its buttons open Experience, "
              "Objectives, Alerts, LifeSupport, Resources, Construction, Settings)\n");
    const std::string unknown = RunScript("open Shop\n");
    // rfind from position 0 can match only at the start, so the rest of the menu list stays free
    // to change.
    EXPECT_EQ(unknown.rfind("hud.script:1: open: no menu is named 'Shop' (menus: None, Detail,", 0), 0u) << unknown;
}

}  // namespace
