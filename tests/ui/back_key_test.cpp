// The back key (Escape on the desktop) on the colony screen: it opens the settings menu, which
// pauses the loop, once.

#include <gtest/gtest.h>

#include "engine/input.h"
#include "ui/colony_fixture.h"

namespace {
class BackKey : public ColonySceneTest {};

TEST_F(BackKey, OpensTheSettingsMenuOnceAndTheLoopStopsAfterThatFramesStep) {
    Start(false);
    Frames(45);  // past the first step
    ASSERT_TRUE(colony->StartedUp());
    ASSERT_TRUE(Game().IsStarted);
    // A frame on which a step is due.
    while (engine::Time::timeSinceLevelLoad() + 1.0f / 30.0f < Game().timeKeeper) Frames(1);
    const float played = Data().Time.TotalSeconds();

    engine::Input::QueueBack();
    Frames(1);
    EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::Settings);
    EXPECT_FALSE(Game().IsStarted);
    EXPECT_EQ(Data().Time.TotalSeconds(), played + 1.0f) << "the frame that opened the menu still ran its step";

    for (int k = 0; k < 60; ++k) {
        engine::Input::QueueBack();
        Frames(1);
    }
    EXPECT_EQ(Data().Time.TotalSeconds(), played + 1.0f);
    EXPECT_EQ(colony->menus().CurrentMenu(), Enums::Menu::Settings) << "a paused game's back key opens nothing again";

    colony->menus().CloseMenu();
    EXPECT_TRUE(Game().IsStarted);
}
}  // namespace
