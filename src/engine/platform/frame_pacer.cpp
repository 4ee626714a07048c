/*
 * Paces the loop against a steady clock, which changes to the system time do not disturb.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace wf {

void FramePacer::WaitForNextFrame() {
    constexpr auto kPeriod = Steady::duration(std::chrono::seconds(1)) / kFramesPerSecond;
    // A frame that overruns its period moves the schedule to now, so no burst of short frames
    // follows.
    due = std::max(due + kPeriod, Steady::now());
    std::this_thread::sleep_until(due);
}

double FramePacer::TakeElapsedSeconds() {
    const Steady::time_point before = std::exchange(lastTaken, Steady::now());
    return std::chrono::duration<double>(lastTaken - before).count();
}

}  // namespace wf
