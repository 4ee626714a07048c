#pragma once

#include "engine/core/enum.h"

namespace wf {

WF_ENUM(DeviceType, Tablet = 0, Phone = 1);

/// Whether the game runs on a phone or on a tablet, from the screen's size and density. Only a phone offers the
/// platform's sharing.
namespace DeviceHelper {

/// Above this a screen of a tablet's shape counts as a tablet.
inline constexpr float kTabletDiagonalInches = 6.5f;

/// A density of 0 or less counts as unknown, which makes the diagonal endless.
float DeviceDiagonalSizeInInches(int width, int height, float density);
DeviceType GetDeviceType(int width, int height, float density);

/// The screen's density, except on a desktop, which reports a phone's: its window at the display's true density
/// would count as a tablet, and a desktop shares in its own way (into the data folder and the clipboard).
float ScreenDensity();
float DeviceDiagonalSizeInInches();
DeviceType GetDeviceType();

}  // namespace DeviceHelper
}  // namespace wf
