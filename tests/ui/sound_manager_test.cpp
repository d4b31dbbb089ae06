// The sound player: the music's tracks in turn, effects by name through sources in turn, the sound
// and music settings, and the pause. Without an audio device everything keeps its state in
// silence; the music's own tests open the dummy device.

#include "ui/sound_manager.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio.h"
#include "engine/time.h"
#include "support/clean_state.h"
#include "support/log_capture.h"
#include "ui/colony_fixture.h"

namespace {

// Exercises SoundManager directly on its public state: the index of the effect source, the clips,
// the music source and the volumes. Effects and music follow the same pattern, in which the index
// steps on first and the clip then plays at the new position, so most expected numbers here are
// one past the starting index. Later tests compare the streamed conversion of a track with a
// conversion done in one go, and the last two run a whole colony scene to see which clips it
// makes. The audio device and the clock are shared by the process, which is why the fixture resets
// both after each test.
class SoundManagerTest : public ColonyTest {
protected:
    void TearDown() override {
        engine::Audio::Reset();
        engine::Time::Reset();
        ColonyTest::TearDown();
    }
};

TEST_F(SoundManagerTest, EveryEffectTheGamePlaysIsThereAndSourcesTakeTurns) {
    SoundManager sound;
    LogCapture log;
    for (const char* name : {"sfx_beep", "sfx_industrial", "sfx_achievement", "sfx_warning_negative", "rocket_start", "alarm"}) {
        // The index moves before the effect plays, so a new manager, which starts at 0, uses
        // source 1 first; the source is therefore looked up with the index read after the call.
        const int before = sound.indexSourceSound;
        sound.PlaySound(name);
        EXPECT_EQ(sound.LastPlayed(), name);
        EXPECT_EQ(sound.indexSourceSound, (before + 1) % SoundManager::kEffectSources);
        const auto& source = *sound.sourceSounds[static_cast<size_t>(sound.indexSourceSound)];
        // Stops the test here when there is no clip, because the next lines dereference it.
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
    // A failed lookup does not use up a turn: the index is still at its starting value.
    EXPECT_EQ(sound.indexSourceSound, 0);
}

TEST_F(SoundManagerTest, MutedEffectsStillTakeTheirTurnInSilence) {
    SoundManager sound;
    sound.Mute();
    EXPECT_TRUE(sound.IsMuted);
    sound.PlaySound("sfx_beep");
    sound.PlaySound("sfx_beep");
    // Two muted effects move the index from 0 to 2 although neither counts as played. This is
    // where muting differs from switching sound off, which leaves the index alone.
    EXPECT_EQ(sound.indexSourceSound, 2);
    EXPECT_EQ(sound.LastPlayed(), "");
    for (const auto& s : sound.sourceSounds) EXPECT_FALSE(s->isPlaying());
    sound.UnMute();
    for (const auto& s : sound.sourceSounds) EXPECT_FLOAT_EQ(s->volume(), SoundManager::SoundLevel);
    sound.PlaySound("sfx_beep");
    EXPECT_EQ(sound.LastPlayed(), "sfx_beep");
}

TEST_F(SoundManagerTest, SoundSwitchedOffPlaysNothing) {
    // Set before the manager is built, so that it starts with sound off.
    Settings::Values->Sound = false;
    SoundManager sound;
    sound.PlaySound("sfx_beep");
    EXPECT_EQ(sound.indexSourceSound, 0);
    sound.ToggleSound(true);
    sound.PlaySound("sfx_beep");
    EXPECT_EQ(sound.LastPlayed(), "sfx_beep");
}

// Gives the name of the clip that is sounding, or an empty one when the source is silent. The
// static string keeps the returned reference valid in the silent case; otherwise the name belongs
// to the clip, so a caller that outlives the clip has to copy it.
const std::string& Playing(const engine::AudioSource& source) {
    static const std::string none;
    return source.isPlaying() && source.clip ? source.clip->name() : none;
}

TEST_F(SoundManagerTest, TracksFollowInOrderFromTheOneAfterTheRandomPick) {
    SoundManager sound;
    ASSERT_EQ(sound.MusicClips.size(), 3u);
    EXPECT_GE(sound.currentMusicIndex, 0);
    EXPECT_LT(sound.currentMusicIndex, 3);
    EXPECT_FLOAT_EQ(sound.sourceMusic->volume(), SoundManager::MusicLevel);
    // Replaces the random pick with the last track, so the first call steps to (2 + 1) % 3 = 0 and
    // the whole round can be written down.
    sound.currentMusicIndex = 2;
    for (int expected : {0, 1, 2, 0, 1}) {
        sound.PlayMusic();
        EXPECT_EQ(Playing(*sound.sourceMusic), sound.MusicClips[static_cast<size_t>(expected)]->name());
        sound.PlayMusic();  // still playing: nothing changes
        EXPECT_EQ(sound.currentMusicIndex, expected);
        // PlayMusic leaves a sounding track alone, so the source must be stopped before the next
        // round can step on.
        sound.sourceMusic->Stop();
    }
}

TEST_F(SoundManagerTest, ATrackThatEndsIsFollowedByTheNextOnTheFrameAfter) {
    engine::Time::Reset();
    // With a fixed step, time moves only through BeginFrame, so the test can pass a whole track
    // without waiting for it.
    engine::Time::UseFixedStep(1);  // a second a frame
    engine::Time::BeginFrame(0);
    SoundManager sound;
    sound.currentMusicIndex = 0;
    sound.Update();
    const std::string first = Playing(*sound.sourceMusic);
    ASSERT_EQ(first, sound.MusicClips[1]->name());
    // The cast drops the fraction: a track of 20.4 seconds would give 20 frames, after which it
    // still plays, and the one extra frame below takes it past its end.
    const int seconds = static_cast<int>(sound.MusicClips[1]->length());
    for (int i = 0; i < seconds; ++i) {
        engine::Time::BeginFrame(0);
        sound.Update();
    }
    EXPECT_EQ(Playing(*sound.sourceMusic), first) << "not before its end";
    engine::Time::BeginFrame(0);
    sound.Update();
    EXPECT_EQ(Playing(*sound.sourceMusic), sound.MusicClips[2]->name());
}

TEST_F(SoundManagerTest, MusicSwitchedOffStopsAtOnceAndOnStartsTheNextTrack) {
    SoundManager sound;
    sound.currentMusicIndex = 0;
    sound.PlayMusic();
    ASSERT_TRUE(sound.sourceMusic->isPlaying());
    sound.ToggleMusic(false);
    EXPECT_FALSE(sound.settings.Music);
    EXPECT_FALSE(sound.sourceMusic->isPlaying());
    // Update is what starts the next track when none is playing, so a frame has to pass to show
    // that it respects the setting.
    sound.Update();
    EXPECT_FALSE(sound.sourceMusic->isPlaying()) << "off stays off from frame to frame";
    sound.ToggleMusic(true);
    // Playing stepped the index from 0 to 1, and switching on steps it again to 2: the interrupted
    // track is not resumed.
    EXPECT_EQ(Playing(*sound.sourceMusic), sound.MusicClips[2]->name());
}

TEST_F(SoundManagerTest, MusicOffInTheSettingsOrNoTracksPlaysNothingQuietly) {
    Settings::Values->Music = false;
    LogCapture log;
    {
        // The block ends this manager before the setting changes, so the second half starts with a
        // new one that has music on.
        SoundManager sound;
        sound.Update();
        EXPECT_FALSE(sound.sourceMusic->isPlaying());
    }
    Settings::Values->Music = true;
    SoundManager sound;
    sound.MusicClips.clear();
    // Kept for comparison below: with no tracks there is nothing to step through, and the index
    // must stay where it was.
    const int pick = sound.currentMusicIndex;
    sound.Update();
    EXPECT_FALSE(sound.sourceMusic->isPlaying());
    EXPECT_EQ(sound.currentMusicIndex, pick);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SoundManagerTest, MuteSilencesTheMusicWhichGoesOnAndIsHeardAgainAfter) {
    SoundManager sound;
    sound.Update();
    const std::string track = Playing(*sound.sourceMusic);
    ASSERT_FALSE(track.empty());
    sound.Mute();
    EXPECT_FLOAT_EQ(sound.sourceMusic->volume(), 0.0f);
    for (const auto& s : sound.sourceSounds) EXPECT_FLOAT_EQ(s->volume(), 0.0f);
    sound.Update();
    EXPECT_EQ(Playing(*sound.sourceMusic), track) << "muting only lowers the volume";
    sound.UnMute();
    EXPECT_FALSE(sound.IsMuted);
    EXPECT_FLOAT_EQ(sound.sourceMusic->volume(), SoundManager::MusicLevel);
    EXPECT_EQ(Playing(*sound.sourceMusic), track);
}

TEST_F(SoundManagerTest, TheLaterOfTwoClipsWithOneNamePlays) {
    SoundManager sound;
    // 2205 samples at 22050 a second last a tenth of a second. The clip is added behind the
    // built-in one of the same name, so the search must settle on the last match.
    auto other = engine::AudioClip::FromSamples("sfx_beep", std::vector<float>(2205, 0.1f), 22050);
    sound.SoundClips.push_back(other);
    sound.PlaySound("sfx_beep");
    // Source 1, because the first effect steps the index from 0; comparing pointers tells the two
    // clips apart where their names cannot.
    EXPECT_EQ(sound.sourceSounds[1]->clip, other);
}

TEST_F(SoundManagerTest, WithTwoSourcesAThirdEffectCutsOffTheFirst) {
    SoundManager sound;
    // The turn wraps at the number of sources present, not at kEffectSources: from 0 the three
    // effects go to 1, then 0, then 1 again, which replaces the alarm.
    sound.sourceSounds.resize(2);
    sound.PlaySound("alarm");
    sound.PlaySound("rocket_start");
    EXPECT_EQ(Playing(*sound.sourceSounds[1]), "alarm");
    EXPECT_EQ(Playing(*sound.sourceSounds[0]), "rocket_start");
    sound.PlaySound("sfx_beep");
    EXPECT_EQ(sound.indexSourceSound, 1);
    EXPECT_EQ(Playing(*sound.sourceSounds[1]), "sfx_beep");
    EXPECT_EQ(Playing(*sound.sourceSounds[0]), "rocket_start");
}

TEST_F(SoundManagerTest, TracksAreMadeOnceTheSameEachTimeAndStartAndEndInSilence) {
    SoundManager a;
    SoundManager b;
    // The vectors hold shared pointers, so equality here means the very same clips and not merely
    // equal samples.
    EXPECT_EQ(a.MusicClips, b.MusicClips) << "made once and shared";
    // Makes a second set that bypasses the shared one, so that the sample comparison below is
    // between two separate runs of the synthesis.
    const auto fresh = SynthesiseMusic();
    ASSERT_EQ(fresh.size(), a.MusicClips.size());
    std::vector<std::string> names;
    for (size_t i = 0; i < fresh.size(); ++i) {
        const auto& samples = fresh[i]->samples();
        EXPECT_EQ(samples, a.MusicClips[i]->samples()) << "deterministic";
        EXPECT_EQ(fresh[i]->name(), a.MusicClips[i]->name());
        names.push_back(fresh[i]->name());
        EXPECT_GT(fresh[i]->length(), 15.0f);
        float peak = 0;
        double energy = 0;
        for (size_t k = 0; k < samples.size(); ++k) {
            peak = std::max(peak, std::abs(samples[k]));
            energy += static_cast<double>(samples[k]) * samples[k];
        }
        EXPECT_LE(peak, 0.46f) << "soft enough under the effects";
        // This is the root mean square, the average strength over the whole track; a single loud
        // sample could satisfy a peak check but hardly moves this. The squares are summed as
        // doubles to keep precision over so many samples.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.05) << "not silent";
        // One track after another, or the same again, joins without a click.
        EXPECT_LT(std::abs(samples.front()), 1e-3f);
        EXPECT_LT(std::abs(samples.back()), 1e-3f);
    }
    // std::unique drops only neighbouring duplicates, so the names are sorted first; reaching the
    // end then means that no two tracks share a name.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

// The music is converted for the device as it plays: read in the device's buffers of 1024 frames,
// a whole track and on into its loop gives the very bytes of the whole track converted at once.
TEST_F(SoundManagerTest, StreamedMusicIsTheWholeTrackConvertedSampleForSample) {
    const auto track = SoundManager::Track(0);
    const auto& samples = track->samples();
    SDL_AudioCVT cvt;
    // Zero means that no conversion is needed and a positive result that one is, so only a
    // negative value is a failure.
    ASSERT_GE(SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, track->sampleRate(), AUDIO_S16SYS, 2, 44100), 0);
    cvt.len = static_cast<int>(samples.size() * sizeof(float));
    // SDL converts in place, so the buffer must have room for the largest intermediate size, len *
    // len_mult, and not just for the input.
    std::vector<unsigned char> whole(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(whole.data(), samples.data(), static_cast<size_t>(cvt.len));
    cvt.buf = whole.data();
    ASSERT_EQ(SDL_ConvertAudio(&cvt), 0);
    // Cuts the spare room off, leaving the converted bytes only; the comparisons below rely on
    // this size as the exact length of the track.
    whole.resize(static_cast<size_t>(cvt.len_cvt));

    engine::ClipStream stream(track, AUDIO_S16SYS, 2, 44100, true);
    constexpr size_t kBuffer = 1024 * 4;  // frames of two 16-bit samples
    const size_t oneSecond = 44100 * 4;
    std::vector<unsigned char> played;
    // Reads at least one second (176400 bytes) past the end of the track, so that the return to
    // its start is covered too.
    while (played.size() < whole.size() + oneSecond) {
        unsigned char buffer[kBuffer];
        ASSERT_EQ(stream.Read(buffer, static_cast<int>(kBuffer)), static_cast<int>(kBuffer)) << "a looping track never runs dry";
        played.insert(played.end(), buffer, buffer + kBuffer);
    }
    // Returns the offset of the first differing byte, counted from the start of the compared
    // range, or -1 when the ranges match. It does no bounds check: from + count must stay within
    // played, and wholeFrom + count within whole.
    const auto firstDifference = [&](size_t from, size_t count, size_t wholeFrom) {
        for (size_t i = 0; i < count; ++i)
            if (played[from + i] != whole[wholeFrom + i]) return static_cast<long>(i);
        return -1L;
    };
    EXPECT_EQ(firstDifference(0, 3 * oneSecond, 0), -1) << "the first seconds, over many buffers";
    EXPECT_EQ(firstDifference(0, whole.size(), 0), -1) << "the whole track, to its flushed end";
    // At most one second and a buffer long, well under a track, so comparing it with the start of
    // the track stays in range.
    const size_t tail = played.size() - whole.size();
    EXPECT_EQ(firstDifference(whole.size(), tail, 0), -1) << "the loop starts the track again";
    // Compares the second buffer with the first; if they were equal, the matches above could come
    // from constant data and would prove little.
    EXPECT_NE(firstDifference(kBuffer, kBuffer, 0), -1) << "not silence compared with silence";

    engine::ClipStream once(track, AUDIO_S16SYS, 2, 44100, false);
    std::vector<unsigned char> all(whole.size() + kBuffer);
    // Without looping, the read comes back short: it is offered one buffer more than the track
    // holds and returns exactly the track's length.
    EXPECT_EQ(once.Read(all.data(), static_cast<int>(all.size())), static_cast<int>(whole.size()));
    EXPECT_TRUE(once.ended());
}

// On a device the game's music plays through the stream: no whole converted copy of a track.
TEST_F(SoundManagerTest, MusicOnADevicePlaysWithoutAWholeConvertedCopy) {
    // The device has to be open before the manager plays anything; without one, playing only keeps
    // its state and there would be no device copy to measure.
    if (!engine::Audio::Open()) GTEST_SKIP() << "no audio driver here";
    SoundManager sound;
    sound.Update();
    ASSERT_TRUE(sound.sourceMusic->isPlaying());
    const auto track = sound.sourceMusic->clip;
    ASSERT_NE(track, nullptr);
    // Zero bytes while the track is playing shows that the music goes through the stream; the
    // effect below is the contrast, with a copy of its own.
    EXPECT_EQ(track->DeviceBytes(), 0u);
    sound.PlaySound("sfx_beep");  // a short effect still has its own copy, on a channel
    ASSERT_EQ(sound.SoundClips.front()->name(), "sfx_beep");
    EXPECT_GT(sound.SoundClips.front()->DeviceBytes(), 0u);
    // Stopping and starting again on the open device checks that a stream can be closed and
    // followed by a new one.
    sound.ToggleMusic(false);
    EXPECT_FALSE(sound.sourceMusic->isPlaying());
    sound.ToggleMusic(true);
    EXPECT_TRUE(sound.sourceMusic->isPlaying());
}

using HeardRunTest = ColonySceneTest;

// A run that is heard makes only the track that is due, and lets it go once the next one plays.
TEST_F(HeardRunTest, MakesOnlyTheTrackThatIsDue) {
    Start();
    ASSERT_EQ(Script("wait 1\n"), 0) << err.str();
    SoundManager& sound = colony->sound();
    // Copied into a string of its own, because the clip that holds the name is let go before the
    // comparison below.
    const std::string first = Playing(*sound.sourceMusic);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(SoundManager::TracksInMemory(), 1);
    sound.sourceMusic->Stop();  // as at the track's end
    ASSERT_EQ(Script("wait 1\n"), 0) << err.str();
    EXPECT_NE(Playing(*sound.sourceMusic), first);
    EXPECT_EQ(SoundManager::TracksInMemory(), 1) << "the one before let go";
}

using UnheardRunTest = ColonySceneTest;

// A run that nobody hears (headless, a screenshot) never makes the tracks, nor the effects' samples:
// the colony plays on, its effects take their turns for their own lengths, and no music starts.
TEST_F(UnheardRunTest, MakesNoTracksAndPlaysNoMusic) {
    // Must come before Start, which builds the scene and its sound manager; the choice of what to
    // make falls there.
    SoundManager::SetMusicHeard(false);
    Start();
    ASSERT_EQ(Script("wait 6\ncontinue\nwait 2\n"), 0) << err.str();
    SoundManager& sound = colony->sound();
    // The music setting is still on, so the silence comes from the run being unheard and not from
    // the player's choice.
    EXPECT_TRUE(sound.settings.Music);
    EXPECT_TRUE(sound.MusicClips.empty());
    EXPECT_FALSE(sound.sourceMusic->isPlaying());
    sound.PlaySound("sfx_beep");
    EXPECT_EQ(sound.LastPlayed(), "sfx_beep");
    // Serves as the reference for names and lengths. The two lists are compared by position, so
    // their sizes are asserted first.
    const auto& heard = SoundManager::CachedEffects();
    ASSERT_EQ(sound.SoundClips.size(), heard.size());
    for (size_t i = 0; i < heard.size(); ++i) {
        EXPECT_TRUE(sound.SoundClips[i]->samples().empty()) << heard[i]->name();
        EXPECT_EQ(sound.SoundClips[i]->name(), heard[i]->name());
        // The length must survive without samples, since it decides how long a silent effect keeps
        // its source.
        EXPECT_EQ(sound.SoundClips[i]->length(), heard[i]->length()) << heard[i]->name();
    }
}

}  // namespace
