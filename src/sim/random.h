#pragma once
// A colony's uniform random generator. Seeded from the system unless a seed is given (tests,
// --seed). Every draw of the game goes through it, in the rules' order.

#include <cstdint>
#include <optional>
#include <random>

class Random {
public:
    explicit Random(std::optional<uint32_t> seed = std::nullopt);

    std::mt19937& Generator() { return generator_; }
    void Seed(uint32_t seed) { generator_.seed(seed); }
    // A whole number from min (included) to max (excluded): min + g() % (max - min), computed in
    // unsigned 32-bit arithmetic. An empty range gives min.
    int Range(int min, int max);

private:
    std::mt19937 generator_;
};
