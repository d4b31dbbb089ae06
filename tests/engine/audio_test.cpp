/*
 * Checks that an AudioSource keeps the same notion of playing with and without a sound device.
 * Without one, playback is measured by engine time, which the tests move on with BeginFrame. Audio
 * and Time are shared static state, so the fixture resets them first and resets Audio again
 * afterwards; a device opened by one test must not reach the next.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include "engine/time.h"

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::Reset();
        engine::Time::Reset();
        // Ten steps a second: each BeginFrame is worth 0.1 s, whatever the real time.
        engine::Time::UseFixedStep(10);
    }
    void TearDown() override { engine::Audio::Reset(); }
};

TEST_F(AudioTest, WithoutADeviceASourcePlaysForTheClipsLengthInSilence) {
    ASSERT_FALSE(engine::Audio::HasDevice());
    engine::AudioSource source;
    // 250 samples at 1000 a second; the clip's end falls between the second and third frame after
    // Play.
    source.clip = engine::AudioClip::FromSamples("beep", std::vector<float>(250, 0.5f), 1000);  // 0.25 s
    EXPECT_FLOAT_EQ(source.clip->length(), 0.25f);
    EXPECT_FALSE(source.isPlaying());
    engine::Time::BeginFrame(0);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    engine::Time::BeginFrame(0);
    engine::Time::BeginFrame(0);
    EXPECT_TRUE(source.isPlaying());  // 0.2 s in
    engine::Time::BeginFrame(0);
    EXPECT_FALSE(source.isPlaying());  // 0.3 s in
    source.loop = true;
    source.Play();
    // Ten frames are 1 s, four times the clip's length, so only looping can keep it playing.
    for (int i = 0; i < 10; ++i) engine::Time::BeginFrame(0);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Volume is capped at 1.
    source.SetVolume(3);
    EXPECT_EQ(source.volume(), 1);
}

TEST_F(AudioTest, ClipsByName) {
    engine::Audio::AddClip(engine::AudioClip::FromSamples("sfx_beep", {0.f, 1.f}, 8000));
    ASSERT_NE(engine::Audio::Clip("sfx_beep"), nullptr);
    EXPECT_EQ(engine::Audio::Clip("sfx_beep")->sampleRate(), 8000);
    EXPECT_EQ(engine::Audio::Clip("sfx_none"), nullptr);
}

TEST_F(AudioTest, TheDummyDeviceOpensAndPlays) {
    // The tests run with SDL_AUDIODRIVER=dummy: a device that plays into nothing.
    if (!engine::Audio::Open()) GTEST_SKIP() << "no audio driver here";
    engine::AudioSource source;
    // A full second of sound, so it cannot run out before the check.
    source.clip = engine::AudioClip::FromSamples("tone", std::vector<float>(44100, 0.1f), 44100);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    engine::Audio::Close();
    EXPECT_FALSE(engine::Audio::HasDevice());
}

// A browser opens the device only after the first touch: the music started before then goes on
// on the device; a short sound under way is let go.
TEST_F(AudioTest, ADeviceOpenedLateTakesUpTheLoopingSources) {
    engine::AudioSource music, blip;
    music.clip = engine::AudioClip::FromSamples("music", std::vector<float>(88200, 0.1f), 44100);
    music.loop = true;
    music.Play();
    blip.clip = engine::AudioClip::FromSamples("blip", std::vector<float>(22050, 0.1f), 44100);
    blip.Play();
    // Both sources must be started before this call, as the change from silence to a device is
    // what is tested.
    if (!engine::Audio::Open()) GTEST_SKIP() << "no audio driver here";
    EXPECT_TRUE(music.isPlaying());
    // No frame has passed since Play, so the 0.5 s clip has not run out: opening the device ended
    // it.
    EXPECT_FALSE(blip.isPlaying());
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
}

}  // namespace
