/*
 * Seeds one generator and folds its draws into half-open ranges by remainder.
 */
#include "sim/random.h"

Random::Random(std::optional<uint32_t> seed) : generator_(seed ? *seed : std::random_device{}()) {}

int Random::Range(int min, int max) {
    // Returns before drawing, so an empty range leaves the generator's sequence where it was.
    if (max <= min) return min;
    const uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    return static_cast<int>(static_cast<uint32_t>(min) + generator_() % span);
}
