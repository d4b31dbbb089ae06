#pragma once
// The game's one uniform random generator. Seeded from the system on first use; tests and
// --seed give it a fixed seed. Every draw of the game goes through it, in the rules' order.

#include <cstdint>
#include <random>

struct Random {
    static std::mt19937& Generator();
    static void Seed(uint32_t seed);

    // A whole number from min (included) to max (excluded): min + g() % (max - min), computed in
    // unsigned 32-bit arithmetic. An empty range gives min.
    static int Range(int min, int max);
};
