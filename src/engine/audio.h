#pragma once
// Sound: clips made from samples by our own code (there are no sound files), and sources that play
// one clip at a time. Without an audio device (headless runs, a machine with no sound card) every
// source keeps its state as if it played, in silence: a clip "plays" for its length in unscaled time.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as mono samples from -1 to 1.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int sampleRate);
    // A clip of `sampleCount` samples that are never made, for a run nobody hears: it keeps a
    // source busy for its length, in silence, and has nothing to play on a device.
    static std::shared_ptr<AudioClip> Silent(std::string name, size_t sampleCount, int sampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    int sampleRate() const { return rate_; }
    const std::vector<float>& samples() const { return samples_; }

    // The clip converted for the open device (made on first use); nothing without a device.
    void* DeviceChunk();
    void FreeDeviceChunk();
    // The bytes of that converted copy; 0 while there is none (a streamed clip never has one).
    size_t DeviceBytes() const;

private:
    AudioClip() = default;
    std::string name_;
    std::vector<float> samples_;
    size_t count_ = 0;  // the clip's length in samples, made or not
    int rate_ = 44100;
    void* chunk_ = nullptr;
    unsigned char* buffer_ = nullptr;
    size_t bufferBytes_ = 0;
};

// A clip converted for a device as it is read, a piece at a time, so a long track never has a
// whole converted copy (a half-minute track at 11 kHz would take about 20 MB while converting):
// the same bytes, in the same order, as converting the whole clip at once. Looping, it starts
// again from the first sample, as a looping whole copy does.
class ClipStream {
public:
    // The device's sample format (SDL's value), channels and rate.
    ClipStream(std::shared_ptr<AudioClip> clip, int format, int channels, int rate, bool loop);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    // Up to `bytes` (whole sample frames) into `out`; fewer only at the end of a clip that does
    // not loop, and then 0 for ever.
    int Read(unsigned char* out, int bytes);
    bool ended() const { return ended_; }

private:
    std::shared_ptr<AudioClip> clip_;
    void* stream_ = nullptr;
    size_t fed_ = 0;  // samples of the clip handed to the converter
    bool loop_ = false, ended_ = false;
};

// Plays a clip on its own mixer channel.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    // Plays through the device's one stream, converted as it plays, instead of a whole converted
    // copy on a channel: for long tracks. One streamed source sounds at a time; starting another
    // cuts it off.
    bool streamed = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // 0 to 1; a playing clip follows at once
    void Play();                   // from the start; cuts off what this source was playing
    void Stop();
    bool isPlaying() const;

private:
    friend class Audio;
    int channel_;
    float volume_ = 1;
    bool playing_ = false;
    double startedAt_ = 0;
    std::shared_ptr<AudioClip> playingClip_;
};

class Audio {
public:
    // Opens the default device. False (logged) when there is none: the game goes on in silence.
    // Looping sources already playing (in silence) start on the device.
    static bool Open();
    static void Close();
    static bool HasDevice();

    // Clips by name: the game's sound effects and music, registered at start-up.
    static void AddClip(std::shared_ptr<AudioClip> clip);
    static std::shared_ptr<AudioClip> Clip(const std::string& name);  // nothing when unknown

    static void Reset();  // closes the device and forgets the clips
};

}  // namespace engine
