// The sound player: effects by name through sources in turn, the sound setting and the pause.

#include "ui/sound_manager.h"

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "support/clean_state.h"
#include "support/log_capture.h"

namespace {

class SoundManagerTest : public ColonyTest {
protected:
    void TearDown() override {
        engine::Audio::Reset();
        ColonyTest::TearDown();
    }
};

TEST_F(SoundManagerTest, EveryEffectTheGamePlaysIsThereAndSourcesTakeTurns) {
    SoundManager sound;
    EXPECT_EQ(&Ports::Sound(), &sound);
    LogCapture log;
    for (const char* name : {"sfx_beep", "sfx_industrial", "sfx_achievement", "sfx_warning_negative", "rocket_start", "alarm"}) {
        const int before = sound.indexSourceSound;
        sound.PlaySound(name);
        EXPECT_EQ(sound.LastPlayed(), name);
        EXPECT_EQ(sound.indexSourceSound, (before + 1) % SoundManager::kEffectSources);
        const auto& source = *sound.sourceSounds[static_cast<size_t>(sound.indexSourceSound)];
        ASSERT_TRUE(source.clip);
        EXPECT_EQ(source.clip->name(), name);
        EXPECT_GT(source.clip->length(), 0.05f);
        EXPECT_TRUE(source.isPlaying());
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SoundManagerTest, AnUnknownEffectIsAnErrorAndPlaysNothing) {
    SoundManager sound;
    LogCapture log;
    sound.PlaySound("sfx_nope");
    EXPECT_EQ(log.lines, std::vector<std::string>{"[VORPEL] <color=red>Error: </color>SoundManager.PlaySound not found: sfx_nope"});
    EXPECT_EQ(sound.indexSourceSound, 0);
}

TEST_F(SoundManagerTest, MutedEffectsStillTakeTheirTurnInSilence) {
    SoundManager sound;
    sound.Mute();
    EXPECT_TRUE(sound.IsMuted);
    sound.PlaySound("sfx_beep");
    sound.PlaySound("sfx_beep");
    EXPECT_EQ(sound.indexSourceSound, 2);
    EXPECT_EQ(sound.LastPlayed(), "");
    for (const auto& s : sound.sourceSounds) EXPECT_FALSE(s->isPlaying());
    sound.UnMute();
    for (const auto& s : sound.sourceSounds) EXPECT_FLOAT_EQ(s->volume(), SoundManager::SoundLevel);
    sound.PlaySound("sfx_beep");
    EXPECT_EQ(sound.LastPlayed(), "sfx_beep");
}

TEST_F(SoundManagerTest, SoundSwitchedOffPlaysNothing) {
    Settings::Values->Sound = false;
    SoundManager sound;
    sound.PlaySound("sfx_beep");
    EXPECT_EQ(sound.indexSourceSound, 0);
    sound.ToggleSound(true);
    sound.PlaySound("sfx_beep");
    EXPECT_EQ(sound.LastPlayed(), "sfx_beep");
}

}  // namespace
