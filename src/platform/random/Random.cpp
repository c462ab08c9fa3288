/*
 * Steps a 64-bit state and mixes it into each number.
 */
#include "platform/random/Random.h"

#include "platform/runtime/Runtime.h"

namespace platform::random {

std::uint64_t Random::nextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Dropping 11 bits leaves 53, which a double holds exactly, so the largest result is 1 - 2^-53.
double Random::next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

Random& generator() { return runtime::Runtime::current().part<Random>(); }

}  // namespace platform::random
