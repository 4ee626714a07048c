#pragma once

#include <cstdint>
#include <string>

/// The game's random numbers; they repeat from run to run once seeded. Not for secrets.
namespace wf::Random {

void Seed(uint64_t seed);

/// In 0..1.
float Value();
float Range(float min, float max);
/// `max` is never given; an empty range gives `min`.
int Range(int min, int max);

/// Lower-case digits in groups of 8-4-4-4-12. Never repeats, whatever the seed.
std::string NewGuid();

}  // namespace wf::Random
