#pragma once
// A float's bit pattern. The browser build's C++ library has no std::bit_cast.

#include <cstdint>
#include <cstring>

namespace base {

inline std::uint32_t FloatBits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace base
