#include "framework/helpers/device_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace wf::DeviceHelper {
namespace {

/// What a desktop reports itself as: a phone of this size, whatever its window.
constexpr float kDesktopDiagonalInches = 5.f;

}  // namespace

float DeviceDiagonalSizeInInches(int width, int height, float density) {
    if (!(density > 0)) return std::numeric_limits<float>::infinity();
    return std::hypot(static_cast<float>(width) / density, static_cast<float>(height) / density);
}

DeviceType GetDeviceType(int width, int height, float density) {
    const int longer = std::max(width, height);
    const int shorter = std::min(width, height);
    const int ratio = shorter == 0 ? 0 : longer / shorter;
    const bool tablet = DeviceDiagonalSizeInInches(width, height, density) > kTabletDiagonalInches && ratio < 2;
    return tablet ? DeviceType::Tablet : DeviceType::Phone;
}

float ScreenDensity() {
    if (!Device::IsOnDesktop()) return Screen::Dpi();
    return std::hypot(Screen::Size().x, Screen::Size().y) / kDesktopDiagonalInches;
}

float DeviceDiagonalSizeInInches() {
    return DeviceDiagonalSizeInInches(Screen::Width(), Screen::Height(), ScreenDensity());
}

DeviceType GetDeviceType() {
    return GetDeviceType(Screen::Width(), Screen::Height(), ScreenDensity());
}

}  // namespace wf::DeviceHelper
