/*
 * Moves a burst's one clock forward and works out its living particles from that clock alone.
 * Advance changes `elapsed`; Live only reads it and rebuilds the list, so no state is kept per
 * particle.
 */
#include "engine/particles.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// A small integer hash giving a fraction in [0, 1): the same particle always flies the same way.
float Hash01(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<float>(x >> 8) / static_cast<float>(1U << 24);
}
}  // namespace

void ParticleBurst::Advance(float seconds) {
    if (playOnStart && !played) Play();
    if (elapsed >= 0) elapsed += seconds;
}

std::vector<ParticleBurst::Particle> ParticleBurst::Live() const {
    std::vector<Particle> out;
    if (!Playing() || count <= 0) return out;
    for (int i = 0; i < count; ++i) {
        // Births are evenly spaced: of 20 particles over 0.3 seconds, number 10 is born at 0.15.
        const float born = duration * static_cast<float>(i) / static_cast<float>(count);
        const float age = elapsed - born;
        if (age < 0 || age >= lifetime) continue;
        // Each particle takes two neighbouring keys, one for its angle and one for its speed.
        const std::uint32_t key = seed * 2654435761U + static_cast<std::uint32_t>(i) * 2U;
        const float angle = 2 * std::numbers::pi_v<float> * Hash01(key);
        const float v = speed * (0.5f + 0.5f * Hash01(key + 1));
        const Vec2 pos{std::cos(angle) * v * age, std::sin(angle) * v * age + 0.5f * gravity * age * age};
        out.push_back({pos, 1.f - age / lifetime});
    }
    return out;
}

}  // namespace engine
