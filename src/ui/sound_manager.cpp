#include "ui/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <utility>

#include "persist/logger.h"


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

std::vector<float> Beep(float seconds) { return Tones({{1046.5f, 0, 0.09f, 0.35f}}, seconds, 30); }

std::vector<float> Achievement(float seconds) {
    return Tones({{523.3f, 0.00f, 0.5f, 0.25f},
                  {659.3f, 0.10f, 0.5f, 0.25f},
                  {784.0f, 0.20f, 0.5f, 0.25f},
                  {1046.5f, 0.30f, 0.6f, 0.3f}},
                 seconds, 5);
}

std::vector<float> WarningNegative(float seconds) {
    return Tones({{392.0f, 0.0f, 0.16f, 0.35f}, {293.7f, 0.17f, 0.22f, 0.35f}}, seconds, 8);
}

std::vector<float> Alarm(float seconds) {
    std::vector<Tone> tones;
    for (int i = 0; i < 4; ++i) tones.push_back({i % 2 ? 660.0f : 880.0f, i * 0.25f, 0.22f, 0.3f});
    return Tones(tones, seconds, 2);
}

// Hammering on metal: noisy hits over a low hum.
std::vector<float> Industrial(float seconds) {
    Noise noise;
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = static_cast<float>(i) / kRate;
        const float hit = std::fmod(x, 0.175f);
        const float clank = std::exp(-hit * 40) * (0.5f * noise.Next() + 0.4f * std::sin(kTau * 1400 * hit));
        const float hum = 0.15f * std::sin(kTau * 110 * x) * (1 - x / seconds);
        out[i] = 0.6f * clank + hum;
    }
    return out;
}

// A rumble that swells and rises.
std::vector<float> RocketStart(float seconds) {
    Noise noise;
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

// --- Music: slow chords under a soft arpeggio, all from one sine table. ---

constexpr int kTable = 4096;  // 12 bits
// The music holds nothing above about 2.7 kHz, so a low rate loses nothing and costs a quarter.
constexpr int kMusicRate = 11025;

const std::vector<float>& SineTable() {
    static const std::vector<float> table = [] {
        std::vector<float> t(kTable);
        for (int i = 0; i < kTable; ++i) t[static_cast<size_t>(i)] = std::sin(kTau * static_cast<float>(i) / kTable);
        return t;
    }();
    return table;
}

float MidiHz(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

struct Chord {
    int root;                  // MIDI note of the bass
    std::vector<int> tones;    // steps above the root
};

struct Track {
    const char* name;
    float chordSeconds;
    std::vector<Chord> chords;
    std::vector<int> arpeggio;  // chord tone per step, -1 rests; the steps fill one chord
};

// Adds one note into a looping buffer: two voices `spread` apart in pitch (a slow beat that warms
// pads; 0 for one voice), each a sine with `overtone` of its octave; a linear attack, held for
// `hold` seconds, then a linear release, all under an exponential fall of `decay` per second.
// A note that would run past the end of the buffer is cut there.
void AddNote(std::vector<float>& out, float startSeconds, float hz, float gain, float attack, float hold,
             float release, float decay, float overtone, float spread) {
    const std::vector<float>& table = SineTable();
    const size_t total = out.size();
    const size_t count = static_cast<size_t>((hold + release) * kMusicRate);
    const size_t holdEnd = static_cast<size_t>(hold * kMusicRate);
    // Whole-circle phases in 32 bits: the top 12 bits index the table, overflow wraps the circle.
    constexpr double kCircle = 4294967296.0;
    const auto stepA = static_cast<std::uint32_t>(hz * (1 - spread) / kMusicRate * kCircle);
    const auto stepB = static_cast<std::uint32_t>(hz * (1 + spread) / kMusicRate * kCircle);
    const float voices = spread > 0 ? 1.0f : 0.0f;
    const float attackStep = 1.0f / std::max(1.0f, attack * kMusicRate);
    const float releaseStep = 1.0f / std::max(1.0f, release * kMusicRate);
    const float fall = std::exp(-decay / kMusicRate);
    float rise = 0.0f, level = 1.0f, falling = 1.0f;
    std::uint32_t a = 0, b = 0;
    size_t at = static_cast<size_t>(startSeconds * kMusicRate);
    for (size_t i = 0; i < count && at < total; ++i, ++at) {
        const float va = table[a >> 20] + overtone * table[(a << 1) >> 20];
        const float vb = voices > 0 ? table[b >> 20] + overtone * table[(b << 1) >> 20] : 0.0f;
        out[at] += gain * rise * level * falling * (va + vb);
        rise = std::min(1.0f, rise + attackStep);
        if (i >= holdEnd) level = std::max(0.0f, level - releaseStep);
        falling *= fall;
        a += stepA;
        b += stepB;
    }
}

std::vector<float> Synthesise(const Track& t) {
    // After the last chord everything dies away, so a track starts and ends in silence and any
    // track, itself included, can follow it without a click.
    constexpr float kTail = 1.5f;
    const float seconds = t.chordSeconds * static_cast<float>(t.chords.size()) + kTail;
    std::vector<float> out(static_cast<size_t>(seconds * kMusicRate), 0.0f);
    const float stepSeconds = t.chordSeconds / static_cast<float>(t.arpeggio.size());
    for (size_t c = 0; c < t.chords.size(); ++c) {
        const Chord& chord = t.chords[c];
        const float at = t.chordSeconds * static_cast<float>(c);
        // The pad breathes in and overlaps the next chord, so changes are gentle.
        for (int tone : chord.tones) {
            const float hz = MidiHz(chord.root + 12 + tone);
            AddNote(out, at, hz, 0.05f, 1.2f, t.chordSeconds, 1.4f, 0, 0.1f, 0.002f);
        }
        AddNote(out, at, MidiHz(chord.root), 0.11f, 0.6f, t.chordSeconds, 1.0f, 0, 0.35f, 0);
        for (size_t s = 0; s < t.arpeggio.size(); ++s) {
            const int pick = t.arpeggio[s];
            if (pick < 0) continue;
            const int tone = chord.tones[static_cast<size_t>(pick) % chord.tones.size()];
            AddNote(out, at + stepSeconds * static_cast<float>(s), MidiHz(chord.root + 24 + tone), 0.07f, 0.01f,
                    0.0f, 1.3f, 3.0f, 0.2f, 0);
        }
    }
    // Quiet enough to sit under the effects.
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::abs(v));
    if (peak > 0) for (float& v : out) v *= 0.45f / peak;
    return out;
}

const std::vector<Track>& Tracks() {
    static const std::vector<Track> tracks = {
        {"music_regolith_dawn", 3.2f,
         {{48, {0, 4, 7, 11}}, {45, {0, 3, 7, 10}}, {41, {0, 4, 7, 11}}, {43, {0, 4, 7, 9}},
          {48, {0, 4, 7, 11}}, {45, {0, 3, 7, 10}}, {41, {0, 4, 7, 14}}, {43, {0, 5, 7, 10}}},
         {0, 1, 2, 3, 2, 1, -1, 2}},
        {"music_low_orbit", 3.6f,
         {{50, {0, 3, 7, 10}}, {46, {0, 4, 7, 11}}, {41, {0, 4, 7, 11}}, {48, {0, 2, 7, 9}},
          {50, {0, 3, 7, 14}}, {46, {0, 4, 7, 11}}, {43, {0, 3, 7, 10}}, {45, {0, 5, 7, 10}}},
         {0, -1, 2, 1, 3, -1, 2, -1}},
        {"music_night_shift", 4.0f,
         {{41, {0, 4, 7, 11}}, {43, {0, 4, 7, 14}}, {40, {0, 3, 7, 10}}, {45, {0, 3, 7, 10}},
          {41, {0, 4, 7, 14}}, {43, {0, 4, 7, 9}}, {38, {0, 3, 7, 10}}, {40, {0, 5, 7, 10}}},
         {3, 2, 0, -1, 1, 2, -1, -1}},
    };
    return tracks;
}

}  // namespace

std::vector<std::shared_ptr<engine::AudioClip>> SynthesiseMusic() {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const Track& t : Tracks()) clips.push_back(engine::AudioClip::FromSamples(t.name, Synthesise(t), kMusicRate));
    return clips;
}

namespace {
bool musicHeard = true;
}  // namespace

void SoundManager::SetMusicHeard(bool heard) { musicHeard = heard; }
bool SoundManager::MusicHeard() { return musicHeard; }

size_t MusicTracks::size() const { return cleared_ || !SoundManager::MusicHeard() ? 0 : Tracks().size(); }

const MusicTracks::value_type& MusicTracks::operator[](size_t i) const {
    // Let go of the last one first, so that no two are held here at once.
    current_.reset();
    if (i < size()) current_ = SoundManager::Track(i);
    return current_;
}

bool MusicTracks::operator==(const MusicTracks& other) const {
    if (size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i] != other[i]) return false;
    return true;
}

namespace {
std::vector<std::weak_ptr<engine::AudioClip>>& MadeTracks() {
    static std::vector<std::weak_ptr<engine::AudioClip>> made(Tracks().size());
    return made;
}
}  // namespace

std::shared_ptr<engine::AudioClip> SoundManager::Track(size_t i) {
    if (i >= Tracks().size()) return nullptr;
    std::shared_ptr<engine::AudioClip> clip = MadeTracks()[i].lock();
    if (!clip) {
        clip = engine::AudioClip::FromSamples(Tracks()[i].name, Synthesise(Tracks()[i]), kMusicRate);
        MadeTracks()[i] = clip;
    }
    return clip;
}

int SoundManager::TracksInMemory() {
    return static_cast<int>(std::count_if(MadeTracks().begin(), MadeTracks().end(), [](const auto& w) { return !w.expired(); }));
}

namespace {

struct Effect {
    const char* name;
    float seconds;
    std::vector<float> (*make)(float seconds);
};

const Effect kEffects[] = {{"sfx_beep", 0.1f, Beep},
                           {"sfx_industrial", 0.7f, Industrial},
                           {"sfx_achievement", 0.95f, Achievement},
                           {"sfx_warning_negative", 0.42f, WarningNegative},
                           {"rocket_start", 1.6f, RocketStart},
                           {"alarm", 1.0f, Alarm}};

}  // namespace

const std::vector<std::shared_ptr<engine::AudioClip>>& SoundManager::CachedEffects() {
    static const auto clips = [] {
        std::vector<std::shared_ptr<engine::AudioClip>> out;
        for (const Effect& e : kEffects) out.push_back(engine::AudioClip::FromSamples(e.name, e.make(e.seconds), kRate));
        return out;
    }();
    return clips;
}

const std::vector<std::shared_ptr<engine::AudioClip>>& SoundManager::UnheardEffects() {
    static const auto clips = [] {
        std::vector<std::shared_ptr<engine::AudioClip>> out;
        for (const Effect& e : kEffects)
            out.push_back(engine::AudioClip::Silent(e.name, static_cast<size_t>(e.seconds * kRate), kRate));
        return out;
    }();
    return clips;
}

SoundManager& SoundManager::Install(engine::Scene& scene) {
    if (SoundManager* own = Of(scene)) return *own;
    return scene.AddBehaviour<SoundManager>(scene.canvas());
}

SoundManager::SoundManager() : SoundClips(MusicHeard() ? CachedEffects() : UnheardEffects()) {
    // Which track comes first is not part of the game, so it stays off the game's random draws.
    // Counted from the score, so that no track is made before it is due.
    currentMusicIndex = static_cast<int>(std::random_device{}() % Tracks().size());
    Settings::Initialize();
    if (Settings::Values) settings = *Settings::Values;
    sourceMusic = std::make_unique<engine::AudioSource>();
    sourceMusic->streamed = true;  // a track converted whole for the device would take ~20 MB
    sourceMusic->SetVolume(MusicLevel);
    for (int i = 0; i < kEffectSources; ++i) {
        sourceSounds.push_back(std::make_unique<engine::AudioSource>());
        sourceSounds.back()->SetVolume(SoundLevel);
    }
}

SoundManager::~SoundManager() = default;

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

void SoundManager::PlayMusic() {
    if (!settings.Music || MusicClips.empty() || sourceMusic->isPlaying()) return;
    currentMusicIndex = (currentMusicIndex + 1) % static_cast<int>(MusicClips.size());
    sourceMusic->clip = MusicClips[static_cast<size_t>(currentMusicIndex)];
    sourceMusic->Play();
}

void SoundManager::ToggleMusic(bool music) {
    settings.Music = music;
    if (music)
        PlayMusic();
    else
        sourceMusic->Stop();
}

void SoundManager::Mute() {
    IsMuted = true;
    sourceMusic->SetVolume(0.0f);
    for (auto& s : sourceSounds) s->SetVolume(0.0f);
}

void SoundManager::UnMute() {
    IsMuted = false;
    sourceMusic->SetVolume(MusicLevel);
    for (auto& s : sourceSounds) s->SetVolume(SoundLevel);
}
