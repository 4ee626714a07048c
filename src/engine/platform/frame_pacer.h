#pragma once

#include <chrono>

namespace wf {

/// The game runs at this rate on every display, so that what is measured per frame, such as a drag, feels the same on
/// all.
inline constexpr int kFramesPerSecond = 60;
inline constexpr double kSecondsPerFrame = 1.0 / kFramesPerSecond;

/// Keeps a loop to the frame rate by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Time lost to a slow frame is not made up for.
    void WaitForNextFrame();

    /// Real seconds since this was last asked, or since construction.
    double TakeElapsedSeconds();

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point due = Steady::now();
    Steady::time_point lastTaken = due;
};

}  // namespace wf
