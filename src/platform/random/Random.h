#pragma once
// The game's one source of randomness: a small seeded generator (SplitMix64) with its own
// mapping to [0, 1), so that a seed gives the same numbers with every compiler and library.
#include <cstdint>

namespace platform::random {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }
    std::uint64_t nextBits();
    // Uniform in [0, 1): the top 53 bits of the next number, scaled by 2^-53.
    double next();

private:
    std::uint64_t state_;
};

// The generator everything random in the game draws from: the current runtime's, which the
// runner seeds.
Random& generator();

}  // namespace platform::random
