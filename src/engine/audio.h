#pragma once
// Sound: clips made from samples by our own code (there are no sound files), and sources that play
// one clip at a time. Without an audio device (headless runs, a machine with no sound card) every
// source keeps its state as if it played, in silence: a clip "plays" for its length in unscaled time.

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as mono samples from -1 to 1.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int sampleRate);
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

private:
    AudioClip() = default;
    std::string name_;
    std::vector<float> samples_;
    int rate_ = 44100;
    void* chunk_ = nullptr;
    unsigned char* buffer_ = nullptr;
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
