/*
 * Runs coroutines cooperatively from one global list. Starting a routine runs its first step at
 * once; each co_await then records in the routine's state what it waits for, and two kinds of
 * pass, for frame waits and for end of frame waits, step those that are due. An awaited routine is
 * not listed but hangs off its awaiter as `inner` and is driven through it. Stopping destroys the
 * coroutine at once, or, if it is in the middle of a step, when that step returns.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace wf {

struct detail::RoutineState {
    /// Float frame times must not make a wait of a whole number of frames one frame longer.
    static constexpr double kTimeTolerance = 1e-5;

    std::shared_ptr<void> keepAlive;
    std::coroutine_handle<> coroutine;
    bool isMember = false;
    Lifeline self;
    Lifeline host;

    Wait::Kind waitKind = Wait::Kind::NextFrame;
    int64_t waitingSince = 0;  ///< A frame, or for the end of a frame, a pass.
    double dueTime = 0;
    std::function<bool()> isDone;
    std::shared_ptr<RoutineState> inner;

    bool isStopped = false;
    bool isStepping = false;

    ~RoutineState() { Stop(); }

    bool IsOver() const { return isStopped || !host.Get() || (isMember && !self.Get()); }

    void Stop() {
        isStopped = true;
        if (inner) inner->Stop();
        if (isStepping) return;
        // Emptied before the destroy, so a local's destructor that stops this routine again finds
        // nothing to destroy.
        if (coroutine) std::exchange(coroutine, {}).destroy();
        isDone = nullptr;
        // Comes last, since the locals just destroyed may still use the object.
        keepAlive.reset();
    }

    void Step() {
        // Cleared before resuming, because the resumed code records its next wait here.
        isDone = nullptr;
        inner.reset();
        isStepping = true;
        coroutine.resume();
        isStepping = false;
        if (coroutine.done() || IsOver()) Stop();
    }

    /// Resumes the innermost routine if it is due, and each outer one as the one it awaits ends.
    void Resume(bool atEndOfFrame, int64_t now) {
        if (IsOver()) return Stop();
        if (inner && !inner->isStopped) {
            // A copy, because Step drops `inner`.
            const auto awaited = inner;
            awaited->Resume(atEndOfFrame, now);
            if (awaited->isStopped && !IsOver()) Step();
        } else if (IsDue(atEndOfFrame, now)) {
            Step();
        }
    }

    bool IsDue(bool atEndOfFrame, int64_t now) const {
        // A wait begun in frame 10 is not due in frame 10, even one of zero seconds.
        if (atEndOfFrame != (waitKind == Wait::Kind::EndOfFrame) || waitingSince >= now) return false;
        if (waitKind == Wait::Kind::GameTime) return Time::Now() + kTimeTolerance >= dueTime;
        if (waitKind == Wait::Kind::RealTime) return Time::RealTime() + kTimeTolerance >= dueTime;
        return !isDone || isDone();
    }
};

namespace {

using detail::RoutineState;

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> routines;
    int64_t endOfFramePass = 0;

    // Walks by index: a step may start more routines.
    void Resume(bool atEndOfFrame, int64_t now) {
        for (size_t i = 0; i < routines.size(); ++i) routines[i]->Resume(atEndOfFrame, now);
        std::erase_if(routines, [](const auto& routine) { return routine->isStopped; });
    }
};

}  // namespace

Routine detail::RoutinePromise::get_return_object() {
    auto created = std::make_shared<RoutineState>();
    created->coroutine = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    if (self) {
        created->isMember = true;
        created->self = self->GetLifeline();
        created->keepAlive = self->KeepAlive();
    }
    // A plain pointer: the state owns the coroutine, and a shared one would keep both alive
    // forever.
    state = created.get();
    return Routine(std::move(created));
}

void detail::RoutinePromise::unhandled_exception() {
    // Rethrown for Guarded to handle; when this returns, the coroutine reaches its final suspend
    // and Step ends it.
    Guarded([] { throw; });
}

std::suspend_always detail::RoutinePromise::await_transform(Wait wait) {
    const bool atEndOfFrame = wait.kind == Wait::Kind::EndOfFrame;
    state->waitKind = wait.kind;
    state->waitingSince = atEndOfFrame ? Global<Scheduler>().endOfFramePass : Time::FrameCount();
    state->dueTime = (wait.kind == Wait::Kind::RealTime ? Time::RealTime() : Time::Now()) + wait.seconds;
    return {};
}

std::suspend_always detail::RoutinePromise::await_transform(Routine inner) {
    state->inner = inner.state;
    inner.state->host = state->host;
    // Checked after the host is passed on, so an inner routine whose awaiter, host or object is
    // gone never runs.
    if (state->isStopped || inner.state->IsOver()) {
        inner.state->Stop();
    } else {
        inner.state->Step();
    }
    // This wait counts only if the inner routine has ended already.
    return await_transform(NextFrame());
}

std::suspend_always detail::RoutinePromise::Poll(std::function<bool()> isDone) {
    state->isDone = std::move(isDone);
    return await_transform(NextFrame());
}

RoutineHandle::RoutineHandle(const Owner& host, Routine routine) : state(routine.state) {
    routine.state->host = host.GetLifeline();
    if (routine.state->IsOver()) return;
    // Listed before its first step, so routines started by that step resume after it.
    Global<Scheduler>().routines.push_back(routine.state);
    routine.state->Step();
}

bool RoutineHandle::IsDone() const {
    const auto routine = state.lock();
    return !routine || routine->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock()) routine->Stop();
}

void Routines::StopAll(const Owner& host) {
    const auto& routines = Global<Scheduler>().routines;
    // Stopped entries stay in the list until a later pass removes them, so the indices hold. The
    // count is taken first, so routines started by cleanup code are not visited.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->host.Get() == &host || routines[i]->IsOver()) routines[i]->Stop();
    }
}

size_t Routines::Count() {
    return std::ranges::count_if(Global<Scheduler>().routines, [](const auto& routine) { return !routine->IsOver(); });
}

void Routines::ResumeFrameWaits() {
    Global<Scheduler>().Resume(false, Time::FrameCount());
}

void Routines::ResumeEndOfFrameWaits() {
    auto& scheduler = Global<Scheduler>();
    // Raised before the pass: a wait noted at pass 4 is due in pass 5, one begun during pass 5 is
    // not.
    scheduler.Resume(true, ++scheduler.endOfFramePass);
}

void Routines::StopEverything() {
    // Destroying locals may start routines, which go into the fresh list and are cleared in the
    // next round.
    auto& routines = Global<Scheduler>().routines;
    while (!routines.empty()) std::exchange(routines, {}).clear();
}

}  // namespace wf
