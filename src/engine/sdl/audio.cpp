#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {

namespace {

// SDL_mixer, with the dozen sound libraries it brings, is loaded only when a device is opened:
// a run nobody hears (headless, screenshots, most tests) never maps it (about 3 MB). The browser
// build links it.
struct MixerLibrary {
    void* handle = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_GetChunk) GetChunk = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_HookMusic) HookMusic = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;

    int PlayChannel(int channel, Mix_Chunk* chunk, int loops) { return PlayChannelTimed(channel, chunk, loops, -1); }
};

MixerLibrary& Mixer() {
    static MixerLibrary m;
    return m;
}

// Whether the library is there to call; loaded on the first call.
bool LoadMixer() {
    MixerLibrary& m = Mixer();
    if (m.Volume) return true;
#if defined(__EMSCRIPTEN__)
    m.AllocateChannels = &::Mix_AllocateChannels;
    m.CloseAudio = &::Mix_CloseAudio;
    m.FreeChunk = &::Mix_FreeChunk;
    m.GetChunk = &::Mix_GetChunk;
    m.HaltChannel = &::Mix_HaltChannel;
    m.HookMusic = &::Mix_HookMusic;
    m.OpenAudio = &::Mix_OpenAudio;
    m.PlayChannelTimed = &::Mix_PlayChannelTimed;
    m.Playing = &::Mix_Playing;
    m.QuerySpec = &::Mix_QuerySpec;
    m.QuickLoad_RAW = &::Mix_QuickLoad_RAW;
    m.Volume = &::Mix_Volume;
    return true;
#else
    if (!m.handle) m.handle = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!m.handle) return false;
    auto load = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(m.handle, name));
        return fn != nullptr;
    };
    const bool all = load(m.AllocateChannels, "Mix_AllocateChannels") && load(m.CloseAudio, "Mix_CloseAudio") &&
                     load(m.FreeChunk, "Mix_FreeChunk") && load(m.GetChunk, "Mix_GetChunk") &&
                     load(m.HaltChannel, "Mix_HaltChannel") && load(m.HookMusic, "Mix_HookMusic") &&
                     load(m.OpenAudio, "Mix_OpenAudio") && load(m.PlayChannelTimed, "Mix_PlayChannelTimed") &&
                     load(m.Playing, "Mix_Playing") && load(m.QuerySpec, "Mix_QuerySpec") &&
                     load(m.QuickLoad_RAW, "Mix_QuickLoad_RAW") && load(m.Volume, "Mix_Volume");
    if (!all) m.Volume = nullptr;
    return all;
#endif
}

}  // namespace

namespace {

// The streamed source's playback, read by the mixer's thread: SDL_mixer calls the hook with its
// lock held, and Mix_HookMusic takes that lock, so once it returns the hook no longer runs.
struct Streaming {
    Streaming(std::shared_ptr<AudioClip> clip, Uint16 deviceFormat, int channels, int rate, bool loop)
        : stream(std::move(clip), deviceFormat, channels, rate, loop), format(deviceFormat) {}
    ClipStream stream;
    Uint16 format;
    std::atomic<int> volume{MIX_MAX_VOLUME};
    std::atomic<bool> ended{false};
    std::vector<Uint8> piece;
};

void MixStreamed(void* data, Uint8* out, int len) {
    auto* m = static_cast<Streaming*>(data);
    if (!m || len <= 0) return;
    if (m->piece.size() < static_cast<size_t>(len)) m->piece.resize(static_cast<size_t>(len));
    const int got = m->stream.Read(m->piece.data(), len);
    // Mixed as a channel's chunk is, so it sounds as the whole copy did.
    if (got > 0) SDL_MixAudioFormat(out, m->piece.data(), m->format, static_cast<Uint32>(got), m->volume.load());
    if (m->stream.ended()) m->ended = true;
}

struct State {
    bool open = false;
    int channels = 0;  // channels handed out to sources
    int allocated = 0;
    std::set<AudioClip*> clips;  // every live clip, to free their device copies on Close
    std::set<AudioSource*> sources;  // every live source, for a device opened while they play
    std::map<std::string, std::shared_ptr<AudioClip>> byName;
    AudioSource* streamedSource = nullptr;  // the source the device's stream plays, if any
    std::unique_ptr<Streaming> streaming;
};

State& S() {
    static State s;
    return s;
}

void EnsureChannel(int channel) {
    State& s = S();
    if (s.open && channel >= s.allocated) {
        s.allocated = std::max(channel + 1, s.allocated * 2);
        Mixer().AllocateChannels(s.allocated);
    }
}

int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

void StopStreaming() {
    State& s = S();
    if (!s.streaming) return;
    Mixer().HookMusic(nullptr, nullptr);
    s.streaming.reset();
    s.streamedSource = nullptr;
}

bool StartStreaming(AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    StopStreaming();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!S().open || !clip || clip->samples().empty() || !Mixer().QuerySpec(&freq, &format, &channels)) return false;
    State& s = S();
    s.streaming = std::make_unique<Streaming>(clip, format, channels, freq, loop);
    s.streaming->volume = ToMixVolume(volume);
    s.streamedSource = &source;
    Mixer().HookMusic(MixStreamed, s.streaming.get());
    return true;
}

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
// Whether ALSA has anything to open: a card's playback device, or a configuration that may send
// its default device elsewhere (a Bluetooth or network sink).
bool AlsaHasSomewhereToPlay() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it("/dev/snd", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
    }
    if (std::getenv("ALSA_CONFIG_PATH") || fs::exists("/etc/asound.conf", ec)) return true;
    const char* home = std::getenv("HOME");
    return home && *home && fs::exists(fs::path(home) / ".asoundrc", ec);
}
#endif

// SDL takes the first audio driver that loads, and on a machine without a sound card that is ALSA
// (sndio plays through it too): opening the device then fails with a screenful of ALSA's own
// complaints about card 0. Without a card, only the sound servers are worth asking. A driver the
// player names in SDL_AUDIODRIVER is left alone. Answers the drivers left to try (a list for the
// hint, empty when none is), or nothing for SDL's own choice.
std::optional<std::string> AudioDriversToTry() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    if (const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER); chosen && *chosen) return std::nullopt;
    if (AlsaHasSomewhereToPlay()) return std::nullopt;
    std::string servers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        if (name != "pulseaudio" && name != "pipewire") continue;
        servers += (servers.empty() ? "" : ",") + name;
    }
    return servers;
#else
    return std::nullopt;
#endif
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->samples_ = std::move(samples);
    clip->count_ = clip->samples_.size();
    clip->rate_ = std::max(sampleRate, 1);
    S().clips.insert(clip.get());
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, size_t sampleCount, int sampleRate) {
    auto clip = FromSamples(std::move(name), {}, sampleRate);
    clip->count_ = sampleCount;
    return clip;
}

AudioClip::~AudioClip() {
    FreeDeviceChunk();
    S().clips.erase(this);
}

float AudioClip::length() const { return static_cast<float>(count_) / static_cast<float>(rate_); }

void* AudioClip::DeviceChunk() {
    if (chunk_ || !S().open || samples_.empty()) return chunk_;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mixer().QuerySpec(&freq, &format, &channels)) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, rate_, format, static_cast<Uint8>(channels), freq) < 0) {
        Log::Warn(std::string("cannot convert sound ") + name_ + ": " + SDL_GetError());
        return nullptr;
    }
    cvt.len = static_cast<int>(samples_.size() * sizeof(float));
    bufferBytes_ = static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult);
    buffer_ = static_cast<unsigned char*>(SDL_malloc(bufferBytes_));
    std::memcpy(buffer_, samples_.data(), static_cast<size_t>(cvt.len));
    cvt.buf = buffer_;
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(buffer_);
        buffer_ = nullptr;
        return nullptr;
    }
    chunk_ = Mixer().QuickLoad_RAW(buffer_, static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len));
    return chunk_;
}

void AudioClip::FreeDeviceChunk() {
    if (chunk_) {
        // A channel still playing this chunk must stop before its memory goes.
        for (int c = 0; c < S().allocated; ++c) {
            if (Mixer().GetChunk(c) == chunk_) Mixer().HaltChannel(c);
        }
        Mixer().FreeChunk(static_cast<Mix_Chunk*>(chunk_));
        chunk_ = nullptr;
    }
    if (buffer_) {
        SDL_free(buffer_);
        buffer_ = nullptr;
        bufferBytes_ = 0;
    }
}

size_t AudioClip::DeviceBytes() const { return chunk_ ? bufferBytes_ : 0; }

namespace {
// Samples of the clip converted at a time. SDL2's converter gives the whole-copy bytes only for
// pieces up to 512 samples: with larger ones the last few milliseconds of a clip come out short.
constexpr size_t kStreamPiece = 512;
}  // namespace

ClipStream::ClipStream(std::shared_ptr<AudioClip> clip, int format, int channels, int rate, bool loop)
    : clip_(std::move(clip)), loop_(loop) {
    if (clip_)
        stream_ = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip_->sampleRate(), static_cast<SDL_AudioFormat>(format),
                                     static_cast<Uint8>(channels), rate);
    if (!stream_) {
        if (clip_) Log::Warn("cannot stream sound " + clip_->name() + ": " + SDL_GetError());
        ended_ = true;
    }
}

ClipStream::~ClipStream() {
    if (stream_) SDL_FreeAudioStream(static_cast<SDL_AudioStream*>(stream_));
}

int ClipStream::Read(unsigned char* out, int bytes) {
    if (ended_) return 0;  // also when there is no converter, nor a clip
    auto* stream = static_cast<SDL_AudioStream*>(stream_);
    const std::vector<float>& samples = clip_->samples();
    int filled = 0;
    while (!ended_ && filled < bytes) {
        const int got = SDL_AudioStreamGet(stream, out + filled, bytes - filled);
        if (got < 0) {
            ended_ = true;
        } else if (got > 0) {
            filled += got;
        } else if (fed_ < samples.size()) {
            const size_t n = std::min(kStreamPiece, samples.size() - fed_);
            SDL_AudioStreamPut(stream, samples.data() + fed_, static_cast<int>(n * sizeof(float)));
            fed_ += n;
            // The converter holds back the last samples until it knows nothing follows.
            if (fed_ == samples.size()) SDL_AudioStreamFlush(stream);
        } else if (loop_ && !samples.empty()) {
            SDL_AudioStreamClear(stream);
            fed_ = 0;
        } else {
            ended_ = true;
        }
    }
    return filled;
}

AudioSource::AudioSource() : channel_(S().channels++) { S().sources.insert(this); }

AudioSource::~AudioSource() {
    Stop();
    S().sources.erase(this);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (S().streamedSource == this) S().streaming->volume = ToMixVolume(volume_);
    if (S().open) {
        EnsureChannel(channel_);
        Mixer().Volume(channel_, ToMixVolume(volume_));
    }
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    playing_ = true;
    playingClip_ = clip;
    startedAt_ = Time::unscaledTime();
    if (!S().open) return;
    if (streamed) {
        StartStreaming(*this, clip, loop, volume_);
        return;
    }
    EnsureChannel(channel_);
    if (auto* chunk = static_cast<Mix_Chunk*>(clip->DeviceChunk())) {
        Mixer().Volume(channel_, ToMixVolume(volume_));
        Mixer().PlayChannel(channel_, chunk, loop ? -1 : 0);
    }
}

void AudioSource::Stop() {
    if (S().streamedSource == this) StopStreaming();
    if (playing_ && S().open && channel_ < S().allocated) Mixer().HaltChannel(channel_);
    playing_ = false;
    playingClip_.reset();
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !playingClip_) return false;
    if (S().streamedSource == this) return !S().streaming->ended;
    if (S().open && streamed) return false;  // cut off by another streamed source, or could not start
    if (S().open) {
        void* chunk = playingClip_->DeviceChunk();
        if (chunk) return Mixer().Playing(channel_) != 0 && Mixer().GetChunk(channel_) == chunk;
    }
    return loop || Time::unscaledTime() - startedAt_ < playingClip_->length();
}

bool Audio::Open() {
    State& s = S();
    if (s.open) return true;
    const std::optional<std::string> drivers = AudioDriversToTry();
    if (drivers && drivers->empty()) {
        Log::Warn("no audio: no sound card and no sound server to try; the game runs silent");
        return false;
    }
    if (drivers) SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers->c_str());
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (drivers) SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // read by the init only
    if (!initialised) {
        if (drivers) {
            Log::Warn("no audio: no sound card, and no sound server answered (" + *drivers + "); the game runs silent");
        } else {
            Log::Warn(std::string("no audio (") + SDL_GetError() + "); the game runs silent");
        }
        return false;
    }
    if (!LoadMixer()) {
        Log::Warn(std::string("no audio: cannot load SDL_mixer (") + SDL_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (Mixer().OpenAudio(44100, AUDIO_S16SYS, 2, 1024) < 0) {
        Log::Warn(std::string("no audio device (") + Mix_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.open = true;
    s.allocated = std::max(s.channels, 16);
    Mixer().AllocateChannels(s.allocated);
    // A device that opens late (a browser allows sound only after the first touch) takes up the
    // looping sources, the music; a short sound already under way is let go.
    for (AudioSource* source : s.sources) {
        if (!source->playing_ || !source->loop || !source->playingClip_) continue;
        if (source->streamed) {
            StartStreaming(*source, source->playingClip_, true, source->volume_);
            continue;
        }
        EnsureChannel(source->channel_);
        if (auto* chunk = static_cast<Mix_Chunk*>(source->playingClip_->DeviceChunk())) {
            Mixer().Volume(source->channel_, ToMixVolume(source->volume_));
            Mixer().PlayChannel(source->channel_, chunk, -1);
        }
    }
    return true;
}

void Audio::Close() {
    State& s = S();
    if (!s.open) return;
    StopStreaming();
    Mixer().HaltChannel(-1);
    for (AudioClip* c : s.clips) c->FreeDeviceChunk();
    Mixer().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.allocated = 0;
}

bool Audio::HasDevice() { return S().open; }

void Audio::AddClip(std::shared_ptr<AudioClip> clip) {
    if (clip) S().byName[clip->name()] = std::move(clip);
}

std::shared_ptr<AudioClip> Audio::Clip(const std::string& name) {
    const auto it = S().byName.find(name);
    return it == S().byName.end() ? nullptr : it->second;
}

void Audio::Reset() {
    Close();
    S().byName.clear();
}

}  // namespace engine
