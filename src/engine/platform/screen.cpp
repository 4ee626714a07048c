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
    return std::hypot(Size().x, Size().y) / kPhoneDiagonalInches;
}
void SetSize(int width, int height) {
    Global<ScreenState>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace wf::Screen
