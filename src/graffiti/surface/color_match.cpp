/*
 * Compares two colours by their squared distance over all four channels, alpha included.
 */
#include "graffiti/surface/color_match.h"

namespace wf {

bool IsSameColor(Color a, Color b) {
    // Squared, so the distance must stay below 0.00001: 0.00002 in one channel gives 4e-10 and
    // fails.
    constexpr float kSquaredTolerance = 1e-10f;
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kSquaredTolerance;
}

}  // namespace wf
