/*
 * Runs one frame of the engine in a fixed order, and shuts the engine down.
 */
#include "engine/platform/frame.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "engine/net/reachability.h"
#include "engine/platform/notifications.h"

namespace wf {

void StepFrame(double realSeconds, [[maybe_unused]] Drawing drawing) {
    // Comes first because Reachability::Update compares the clock with its next probe time.
    Time::Advance(realSeconds);
    Http::Update();
    Global<Reachability>().Update();
    Global<PhoneServices>().Notifications->Update();
    Input::BeginFrame();
    Tween::AdvanceAll();
    Routines::ResumeFrameWaits();
    Routines::ResumeEndOfFrameWaits();
}

void ShutDownEngine() {
    // Routines stop while the globals they may use still exist.
    Routines::StopEverything();
    ResetGlobals();
}

}  // namespace wf
