#include "ui/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "persist/logger.h"

SoundManager* SoundManager::instance = nullptr;

namespace {

constexpr int kRate = 22050;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A deterministic noise source, so the clips are the same on every run.
struct Noise {
    std::uint32_t state = 0x2545f491u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Each tone: frequency, start and length in seconds; a soft attack and an exponential decay.
struct Tone {
    float hz, start, length, gain;
};

std::vector<float> Tones(const std::vector<Tone>& tones, float seconds, float decay) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate), 0.0f);
    for (const Tone& t : tones) {
        const size_t from = static_cast<size_t>(t.start * kRate);
        const size_t count = static_cast<size_t>(t.length * kRate);
        for (size_t i = 0; i < count && from + i < out.size(); ++i) {
            const float x = static_cast<float>(i) / kRate;
            const float attack = std::min(1.0f, x / 0.005f);
            const float env = attack * std::exp(-x * decay);
            // A touch of the octave makes the tone less thin on small speakers.
            out[from + i] += t.gain * env * (std::sin(kTau * t.hz * x) + 0.25f * std::sin(kTau * 2 * t.hz * x));
        }
    }
    return out;
}

std::vector<float> Beep() { return Tones({{1046.5f, 0, 0.09f, 0.35f}}, 0.1f, 30); }

std::vector<float> Achievement() {
    return Tones({{523.3f, 0.00f, 0.5f, 0.25f},
                  {659.3f, 0.10f, 0.5f, 0.25f},
                  {784.0f, 0.20f, 0.5f, 0.25f},
                  {1046.5f, 0.30f, 0.6f, 0.3f}},
                 0.95f, 5);
}

std::vector<float> WarningNegative() {
    return Tones({{392.0f, 0.0f, 0.16f, 0.35f}, {293.7f, 0.17f, 0.22f, 0.35f}}, 0.42f, 8);
}

std::vector<float> Alarm() {
    std::vector<Tone> tones;
    for (int i = 0; i < 4; ++i) tones.push_back({i % 2 ? 660.0f : 880.0f, i * 0.25f, 0.22f, 0.3f});
    return Tones(tones, 1.0f, 2);
}

// Hammering on metal: noisy hits over a low hum.
std::vector<float> Industrial() {
    Noise noise;
    std::vector<float> out(static_cast<size_t>(0.7f * kRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = static_cast<float>(i) / kRate;
        const float hit = std::fmod(x, 0.175f);
        const float clank = std::exp(-hit * 40) * (0.5f * noise.Next() + 0.4f * std::sin(kTau * 1400 * hit));
        const float hum = 0.15f * std::sin(kTau * 110 * x) * (1 - x / 0.7f);
        out[i] = 0.6f * clank + hum;
    }
    return out;
}

// A rumble that swells and rises.
std::vector<float> RocketStart() {
    Noise noise;
    const float seconds = 1.6f;
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = static_cast<float>(i) / kRate;
        const float k = 0.02f + 0.1f * x / seconds;  // the filter opens as the engine spools up
        low += k * (noise.Next() - low);
        const float swell = std::min(1.0f, x / 0.4f) * std::min(1.0f, (seconds - x) / 0.3f);
        out[i] = std::clamp(2.5f * low * swell, -1.0f, 1.0f);
    }
    return out;
}

}  // namespace

SoundManager& SoundManager::Install(engine::Scene& scene) {
    // Another scene's player goes with its scene; this scene gets its own.
    if (instance && &instance->scene() == &scene) return *instance;
    return scene.AddBehaviour<SoundManager>(scene.canvas());
}

SoundManager::SoundManager() {
    instance = this;
    Ports::SetSound(this);
    Settings::Initialize();
    if (Settings::Values) settings = *Settings::Values;
    const std::pair<const char*, std::vector<float> (*)()> clips[] = {
        {"sfx_beep", Beep},           {"sfx_industrial", Industrial}, {"sfx_achievement", Achievement},
        {"sfx_warning_negative", WarningNegative}, {"rocket_start", RocketStart}, {"alarm", Alarm}};
    for (const auto& [name, make] : clips) SoundClips.push_back(engine::AudioClip::FromSamples(name, make(), kRate));
    for (int i = 0; i < kEffectSources; ++i) {
        sourceSounds.push_back(std::make_unique<engine::AudioSource>());
        sourceSounds.back()->SetVolume(SoundLevel);
    }
}

SoundManager::~SoundManager() {
    if (instance == this) {
        instance = nullptr;
        Ports::SetSound(nullptr);
    }
}

void SoundManager::PlaySound(const std::string& _name) {
    if (!settings.Sound) return;
    std::shared_ptr<engine::AudioClip> clip;
    for (const auto& c : SoundClips)
        if (c->name() == _name) clip = c;  // the last of that name wins
    if (!clip) {
        Logger::Error("SoundManager.PlaySound not found: " + _name);
        return;
    }
    indexSourceSound = (indexSourceSound + 1) % static_cast<int>(sourceSounds.size());
    engine::AudioSource& source = *sourceSounds[static_cast<size_t>(indexSourceSound)];
    // While muted the turn still passes, but a silent source plays nothing.
    if (source.volume() == 0.0f) return;
    source.clip = clip;
    source.Play();
    lastPlayed_ = _name;
}

void SoundManager::Mute() {
    IsMuted = true;
    for (auto& s : sourceSounds) s->SetVolume(0.0f);
}

void SoundManager::UnMute() {
    IsMuted = false;
    for (auto& s : sourceSounds) s->SetVolume(SoundLevel);
}
