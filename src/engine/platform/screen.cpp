/*
 * Holds the size and density of the surface, with defaults that serve until a host sets them.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"

namespace wf::Screen {
namespace {

constexpr float kPhoneDiagonalInches = 6.f;

struct ScreenState {
    int Width = 720;
    int Height = 1280;
};

struct Density {
    float Reported = 0;
    float Override = 0;
};

}  // namespace

int Width() {
    return Global<ScreenState>().Width;
}
int Height() {
    return Global<ScreenState>().Height;
}
Vec2 Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}
float Dpi() {
    const Density& density = Global<Density>();
    if (density.Override > 0) return density.Override;
    if (density.Reported > 0) return density.Reported;
    // For the default 720 × 1280 the diagonal is about 1469 pixels, which gives about 245.
    return std::hypot(Size().x, Size().y) / kPhoneDiagonalInches;
}
void SetReportedDpi(float dpi) {
    // NaN and infinity count as not reported; a negative value is stored, but Dpi passes over it.
    Global<Density>().Reported = std::isfinite(dpi) ? dpi : 0;
}
void OverrideDpi(float dpi) {
    Global<Density>().Override = std::isfinite(dpi) ? dpi : 0;
}
void SetSize(int width, int height) {
    // The lower bound also keeps the diagonal, and so the guessed density, above 0.
    Global<ScreenState>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace wf::Screen
