#pragma once
// The colony scene's sound player: short effects by name through a small pool of sources that
// take turns, the player's sound setting, and the silence of the pause. The clips are synthesised
// here (the game ships no sound files).

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/scene.h"
#include "persist/settings.h"
#include "sim/ports.h"

class SoundManager : public engine::Behaviour, public SoundPort {
public:
    static constexpr int kEffectSources = 4;
    static constexpr float SoundLevel = 0.8f;

    // The newest sound player (a reloaded scene makes its own before the old one goes); it is
    // Ports::Sound() while it lives.
    static SoundManager* instance;
    // Adds a sound player to the scene unless the scene has one already, and returns the scene's one.
    static SoundManager& Install(engine::Scene& scene);

    SoundManager();
    ~SoundManager() override;

    // The effects the game plays, synthesised: "sfx_beep", "sfx_industrial", "sfx_achievement",
    // "sfx_warning_negative", "rocket_start", "alarm".
    std::vector<std::shared_ptr<engine::AudioClip>> SoundClips;
    std::vector<std::unique_ptr<engine::AudioSource>> sourceSounds;
    bool IsMuted = false;
    int indexSourceSound = 0;
    Setting settings;  // this player's copy of the settings, taken when it is made

    void PlaySound(const std::string& _name) override;
    void ToggleSound(bool sound) { settings.Sound = sound; }
    // The colony plays no music tracks, so only the setting follows.
    void ToggleMusic(bool music) { settings.Music = music; }
    void Mute();
    void UnMute();

    // What played last (the clip's name), for tests and scripts; empty before the first effect.
    const std::string& LastPlayed() const { return lastPlayed_; }

private:
    std::string lastPlayed_;
};
