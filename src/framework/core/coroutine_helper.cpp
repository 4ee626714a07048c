/*
 * Runs routines on one shared owner; both delays wrap their callback in a small routine and pass
 * it to Start.
 */
#include "framework/core/coroutine_helper.h"

#include "engine/core/global.h"

namespace wf {
namespace {

// Taken by value, so that the coroutine frame owns both across the wait, after the caller's
// variables are gone.
Routine DelayOverTime(Wait wait, Callback<> onDelayed) {
    co_await wait;
    onDelayed.Fire();
}

}  // namespace

CoroutineHelper& CoroutineHelper::GetInstance() {
    return Global<CoroutineHelper>();
}

RoutineHandle CoroutineHelper::Start(Routine routine) {
    return Routines::Start(GetInstance(), std::move(routine));
}

RoutineHandle CoroutineHelper::Delay(float seconds, Callback<> onDelayed) {
    return Start(DelayOverTime(WaitForSeconds(seconds), std::move(onDelayed)));
}

RoutineHandle CoroutineHelper::DelayFrame(Callback<> onDelayed) {
    return Start(DelayOverTime(WaitForEndOfFrame(), std::move(onDelayed)));
}

}  // namespace wf
