#include "engine/platform/frame.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"

namespace wf {

void StepFrame(double realSeconds, [[maybe_unused]] Drawing drawing) {
    Time::Advance(realSeconds);
    Input::BeginFrame();
    Tween::AdvanceAll();
    Routines::ResumeFrameWaits();
    Routines::ResumeEndOfFrameWaits();
}

void ShutDownEngine() {
    Routines::StopEverything();
    ResetGlobals();
}

}  // namespace wf
