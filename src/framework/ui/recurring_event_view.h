#pragma once

#include "framework/core/coroutine_helper.h"
#include "framework/core/view.h"

namespace wf {

/// Dispatches the signal T at a fixed interval of game time, from one interval after the start until it is disposed of.
template <class T>
class RecurringEventOverTimeView : public View {
public:
    void StartEventRoutine() { routines.push_back(CoroutineHelper::Start(DispatchForever())); }
    /// A wait that is under way keeps its length.
    void SetEventInterval(float intervalInSeconds) { interval = intervalInSeconds; }

    void Dispose() override {
        for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
    }

private:
    Routine DispatchForever() {
        while (true) {
            co_await WaitForSeconds(interval);
            signal->Dispatch();
        }
    }

    Inject<T> signal{this, "signal"};

    float interval = 10;
    std::vector<RoutineHandle> routines;
};

}  // namespace wf
