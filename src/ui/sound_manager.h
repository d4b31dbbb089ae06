#pragma once
// A scene's sound player: the background music, one track after another, short effects by name
// through a small pool of sources that take turns, the player's sound and music settings, and the
// silence of the pause. The clips are synthesised here (the game ships no sound files).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/scene.h"
#include "persist/settings.h"

// Synthesises the ambient tracks afresh (deterministic: the same samples on every run). Each
// track fades in from silence and dies away to it, so any can follow any without a click.
std::vector<std::shared_ptr<engine::AudioClip>> SynthesiseMusic();

// A sound player's ambient tracks, each made when it is due (about 1.5 MB and 7 ms a track): a run
// that cannot play music never makes one, and a player keeps only the last track it was given, so
// a track nobody plays any more is let go (and made again, the same, when it is next due).
class MusicTracks {
public:
    using value_type = std::shared_ptr<engine::AudioClip>;

    size_t size() const;
    bool empty() const { return size() == 0; }
    // The track, made or shared with the other players; the reference holds until the next call.
    const value_type& operator[](size_t i) const;
    void clear() { cleared_ = true, current_.reset(); }
    bool operator==(const MusicTracks& other) const;

private:
    bool cleared_ = false;
    mutable value_type current_;
};

class SoundManager : public engine::Behaviour {
public:
    static constexpr int kEffectSources = 4;
    static constexpr float MusicLevel = 1.0f;
    static constexpr float SoundLevel = 0.8f;

    // Adds a sound player to the scene unless the scene has one already, and returns the scene's one.
    static SoundManager& Install(engine::Scene& scene);
    // The scene's sound player; nullptr when it has none.
    static SoundManager* Of(const engine::Scene& scene) { return scene.FindBehaviour<SoundManager>(); }

    SoundManager();
    ~SoundManager() override;

    // The effects the game plays, synthesised: "sfx_beep", "sfx_industrial", "sfx_achievement",
    // "sfx_warning_negative", "rocket_start", "alarm".
    // The ambient tracks, in playing order; the effects, found by name.
    MusicTracks MusicClips;
    std::vector<std::shared_ptr<engine::AudioClip>> SoundClips;
    std::unique_ptr<engine::AudioSource> sourceMusic;
    std::vector<std::unique_ptr<engine::AudioSource>> sourceSounds;
    bool IsMuted = false;
    int indexSourceSound = 0;
    int currentMusicIndex = 0;  // the track played last; a random one at first
    Setting settings;           // this player's copy of the settings, taken when it is made

    // The next track when none is playing and music is on; every frame.
    void PlayMusic();
    void Update() override { PlayMusic(); }

    void PlaySound(const std::string& _name);
    void ToggleSound(bool sound) { settings.Sound = sound; }
    // On: the next track starts at once; off: the music stops at once.
    void ToggleMusic(bool music);
    void Mute();
    void UnMute();

    // What played last (the clip's name), for tests and scripts; empty before the first effect.
    const std::string& LastPlayed() const { return lastPlayed_; }

    // Off for a run that nobody hears (headless, screenshots): its sound players have no tracks,
    // and effects that play in silence for their lengths.
    static void SetMusicHeard(bool heard);
    static bool MusicHeard();

    // Music track i, shared by every sound player while one holds it; made again when none does.
    static std::shared_ptr<engine::AudioClip> Track(size_t i);
    // The music tracks in memory now.
    static int TracksInMemory();
    // The game's effects, made once per process and shared by every sound player.
    static const std::vector<std::shared_ptr<engine::AudioClip>>& CachedEffects();
    // The effects of a run nobody hears: the same names and lengths, the samples never made.
    static const std::vector<std::shared_ptr<engine::AudioClip>>& UnheardEffects();

private:
    std::string lastPlayed_;
};
