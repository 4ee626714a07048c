#pragma once

#include <bit>

namespace wf::MathHelper {

/// The fraction is dropped first, so 4.9 gives 4; anything below 1 gives 0.
constexpr int CeilToPowerOfTwo(float input) {
    return input < 1 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(input)));
}

/// From the range `from1`..`to1` to the range `from2`..`to2`, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace wf::MathHelper
