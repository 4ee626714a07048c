#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace wf {

/// The shared runner: its routines outlive every state and scene.
class CoroutineHelper : public Owner {
public:
    static CoroutineHelper& GetInstance();

    /// The first step runs inside the call.
    static RoutineHandle Start(Routine routine);
    /// Calls back after that much game time, always in a later frame. Stop the handle to cancel.
    static RoutineHandle Delay(float seconds, Callback<> onDelayed);
    /// Calls back at the end of the frame.
    static RoutineHandle DelayFrame(Callback<> onDelayed);
};

}  // namespace wf
