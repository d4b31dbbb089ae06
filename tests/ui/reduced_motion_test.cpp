// Reduced motion, chosen in the settings panel: nothing in the colony scene blinks or breathes
// any more, while the walkthrough still marks what it points at (the arrow over the construction
// button, the entry to build), held still at their most marked look.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/animator.h"
#include "persist/settings.h"
#include "sim/save_data.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_construction.h"
#include "ui/menu_script_settings.h"

namespace {

class ReducedMotionTest : public ColonySceneTest {
protected:
    // The looks of every flash and pulse that is on in the shown part of the canvas, in tree order.
    std::vector<engine::Look> RunningEffects() {
        std::vector<engine::Look> looks;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            if (!n.activeSelf()) return;
            if (n.animator)
                for (const engine::AnimBinding& b : n.animator->bindings)
                    if (b.on && (b.effect == engine::Effect::Flash || b.effect == engine::Effect::Pulse))
                        looks.push_back(b.LookNow());
            for (const auto& child : n.children()) walk(*child);
        };
        walk(colony->canvas());
        return looks;
    }
    // True when every running effect keeps one look over a second of frames.
    ::testing::AssertionResult HeldStill() {
        const std::vector<engine::Look> first = RunningEffects();
        if (first.empty()) return ::testing::AssertionFailure() << "no flash or pulse is on";
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            const std::vector<engine::Look> now = RunningEffects();
            if (now.size() != first.size()) return ::testing::AssertionFailure() << "effects came or went";
            for (size_t i = 0; i < now.size(); ++i)
                if (now[i].alpha != first[i].alpha || now[i].scale != first[i].scale)
                    return ::testing::AssertionFailure() << "effect " << i << " moves at frame " << frame;
        }
        return ::testing::AssertionSuccess();
    }
};

// Through the walkthrough to "build the flashing solar array", then reduced motion in settings.
TEST_F(ReducedMotionTest, TheSettingHoldsEveryFlashAndPulseStillAndTheWalkthroughStillMarks) {
    Start();
    ASSERT_EQ(Script("wait 6\ncontinue\nwait 6\ncontinue\nwait 6\ncontinue\n"), 0) << err.str();
    ASSERT_TRUE(Shown("imgArrow1")) << "the walkthrough points at the construction button";
    ASSERT_EQ(Data().buildMenuFlashSet, 0);
    EXPECT_FALSE(HeldStill()) << "moving by default";

    ASSERT_EQ(Script("open Settings\ntap MenuSettings/btnMotion\n"), 0) << err.str();
    EXPECT_TRUE(Settings::Values->ReducedMotion);
    EXPECT_EQ(TextOf("MenuSettings/btnMotion/txtMotionState"), "ON");
    ASSERT_EQ(Script("tap MenuSettings/btnClose\n"), 0) << err.str();

    EXPECT_TRUE(HeldStill());
    ASSERT_TRUE(Shown("imgArrow1"));
    colony->UpdateView();
    EXPECT_EQ(Node("imgArrow1").view.alpha, 1.0f) << "still shown where it points";

    ASSERT_EQ(Script("open Construction\nframes 3\n"), 0) << err.str();
    MenuScriptConstruction& menu = *colony->constructionMenu();
    engine::Node& flash = *menu.BtnItems[static_cast<size_t>(Data().buildMenuFlashItem)]->Find("ImageFlash");
    EXPECT_TRUE(HeldStill());
    colony->UpdateView();
    EXPECT_TRUE(flash.view.shown);
    EXPECT_EQ(flash.view.alpha, 1.0f) << "the entry to build keeps a steady highlight";

    // Off again: the flashes move as before.
    ASSERT_EQ(Script("open Settings\ntap MenuSettings/btnMotion\ntap MenuSettings/btnClose\n"), 0) << err.str();
    EXPECT_FALSE(Settings::Values->ReducedMotion);
    EXPECT_FALSE(HeldStill());
}

// The choice comes back in the next colony scene from the settings file save-and-exit wrote.
TEST_F(ReducedMotionTest, SaveAndExitKeepsTheChoiceForTheNextColony) {
    Start();
    ASSERT_EQ(Script("wait 6\ncontinue\nopen Settings\ntap MenuSettings/btnMotion\ntap MenuSettings/btnExit\n"
                     "frames 3\n"),
              0)
        << err.str();
    ASSERT_NE(TitleMenu(), nullptr);
    Settings::Reset();  // a new run: only the file knows
    engine::Animator::reducedMotion = false;
    EnterColonyFromTitle();
    EXPECT_TRUE(Settings::Values->ReducedMotion);
    EXPECT_TRUE(engine::Animator::reducedMotion);
}

}  // namespace
