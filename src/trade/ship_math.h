#pragma once
// Whole-number arithmetic of the ships. Levels and countdowns may come from a save file with any
// value, so sums and products wrap around in 32 bits instead of overflowing, and a float becomes
// a whole number by truncation toward zero, saturating at the ends of the range. Values that
// occur in play are unaffected.

#include <cmath>
#include <cstdint>
#include <limits>

namespace ShipMath {

// The low 32 bits of a result computed in 64 bits.
inline int Wrap(int64_t value) { return static_cast<int32_t>(value); }

inline int Truncate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace ShipMath
