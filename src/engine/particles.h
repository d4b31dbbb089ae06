#pragma once
// A particle burst: `count` particles leave the object's pivot over `duration` seconds, each flies
// for `lifetime` seconds (outwards, pulled by gravity) and fades out. Positions are a pure function
// of the time since the burst started, so a burst looks the same in every run.

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Sprite;

struct ParticleBurst {
    float duration = 0.3f;  // seconds over which particles are emitted
    float lifetime = 0.8f;  // seconds each particle lives
    int count = 20;
    float speed = 400;      // start speed in layer units per second
    float gravity = -900;   // added to the vertical speed per second
    float size = 14;        // square particles, in layer units
    Color color{1, 0.85f, 0.3f, 1};
    Sprite* sprite = nullptr;  // drawn instead of a square when set
    bool playOnStart = true;   // starts by itself the first frame it is shown
    std::uint32_t seed = 1;

    // Running state: seconds since Play(), negative while not playing.
    float elapsed = -1;
    bool played = false;

    void Play() {
        elapsed = 0;
        played = true;
    }
    bool Playing() const { return elapsed >= 0 && elapsed < TotalTime(); }
    // How long a copy made for one burst must live: the emission plus the longest particle life.
    float TotalTime() const { return duration + lifetime; }
    void Advance(float seconds);

    struct Particle {
        Vec2 position;  // from the pivot, in the object's own units
        float alpha;
    };
    std::vector<Particle> Live() const;
};

}  // namespace engine
