/*
 * Draws from one shared, seedable 64-bit Mersenne Twister, except for identifiers, which read
 * std::random_device and so ignore the seed.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/global.h"

namespace wf::Random {
namespace {

struct Generator {
    std::mt19937_64 next{std::random_device()()};
};

}  // namespace

void Seed(uint64_t seed) {
    Global<Generator>().next.seed(seed);
}

float Value() {
    constexpr int kBits = 24;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and never 1.
    return static_cast<float>(Global<Generator>().next() >> (64 - kBits)) / (1 << kBits);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since INT_MAX - INT_MIN overflows an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Global<Generator>().next() % span));
}

std::string NewGuid() {
    std::random_device device;
    const auto word = [&] { return device() & 0xffff; };
    // The fixed 4 and the top bits 10 of the fourth group mark a version 4 UUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", device(), word(), word() & 0xfff,
                       (word() & 0x3fff) | 0x8000, word(), device());
}

}  // namespace wf::Random
