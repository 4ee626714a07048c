/*
 * Keeps the running tweens in one global list and moves them forward in `AdvanceAll`. `Create`
 * puts a shared state in the list and hands back a weak handle, through which the setters reach
 * the state by way of `Edit`. `Advance` turns elapsed time into a cycle and a progress, `Begin`
 * builds the step when it is first needed, and `Apply` eases the progress and passes it on.
 * Completing or killing sets `hasEnded`, and `AdvanceAll` then drops the state.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace wf {

// Any callback may kill or complete any tween, this one included, so the state is checked again after each.
struct detail::TweenState {
    std::shared_ptr<void> keepAlive;
    Lifeline target;
    std::function<Tween::Step()> begin;
    Tween::Step step;
    Callback<> onStart, onComplete, onKill;
    float duration = 0;
    float delay = 0;
    // Counts from creation, delay included. A double still adds up small frame times correctly
    // after hours of looping.
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool hasEnded = false;

    bool IsPlaying() const { return !hasEnded && target.Get(); }

    void Advance(float seconds) {
        if (!IsPlaying()) return Kill();
        elapsed += seconds;
        if (elapsed < delay) return;

        // With a delay of 1 and a duration of 2, 6 elapsed seconds give 2.5 cycles: cycle 2 at
        // progress 0.5. A frame that crosses into a new cycle applies only the new progress, so a
        // middle cycle may never show its end value.
        const double cycles = duration > 0 ? (elapsed - delay) / duration : 0;
        if (duration <= 0 || (loops != Tween::kForever && cycles >= loops)) return Complete();
        const double cycle = std::floor(cycles);
        if (Begin()) Apply(static_cast<int>(cycle), static_cast<float>(cycles - cycle));
    }

    /// False when the tween is no longer playing.
    bool Begin() {
        if (IsPlaying()) onStart.Fire();
        if (IsPlaying() && !step) step = begin();
        return IsPlaying();
    }

    void Apply(int cycle, float progress) const {
        // The reversal comes before the easing: in cycle 1 of a yoyo, progress 0.25 is eased as
        // 0.75.
        const bool isReturning = loopType == LoopType::Yoyo && cycle % 2 == 1;
        step(Eased(ease, isReturning ? 1 - progress : progress));
    }

    void Complete() {
        if (!Begin()) return Kill();
        // Set before the step and the callback run, so that a `Kill` or `Complete` from inside
        // them does nothing.
        hasEnded = true;
        // Two yoyo loops finish in cycle 1, which turns progress 1 into 0. `kForever` is -1, which
        // the clamp makes cycle 0.
        Apply(std::max(loops - 1, 0), 1);
        onComplete.Fire();
    }

    void Kill() {
        if (!std::exchange(hasEnded, true)) onKill.Fire();
    }
};

namespace {

using State = std::shared_ptr<detail::TweenState>;

/// In creation order. Ended tweens stay until the end of the frame's step.
struct TweenList {
    std::vector<State> tweens;
};

// Returns a copy, because callbacks may add to the list while the caller loops. Null matches
// nothing, since a playing tween has a live target.
std::vector<State> PlayingOn(const Owner* target) {
    std::vector<State> found;
    for (const State& tween : Global<TweenList>().tweens) {
        if (tween->IsPlaying() && tween->target.Get() == target) found.push_back(tween);
    }
    return found;
}

}  // namespace

Tween Tween::Create(const Owner* target, float duration, std::function<Step()> begin) {
    const auto tween = std::make_shared<detail::TweenState>();
    if (target) {
        tween->keepAlive = target->KeepAlive();
        tween->target = target->GetLifeline();
    }
    tween->duration = duration;
    tween->begin = std::move(begin);
    Global<TweenList>().tweens.push_back(tween);
    return Tween(tween);
}

Tween Tween::Float(const Owner* target, float from, float to, float duration, Callback<float> onStep) {
    return Create(target, duration,
                  [=]() -> Step { return [=](float t) { onStep(t == 1 ? to : LerpUnclamped(from, to, t)); }; });
}

template <class Change>
Tween Tween::Edit(Change change) const {
    // The locked pointer keeps the state alive while `change` runs. Only `hasEnded` is tested, so
    // `Kill` still reaches a tween whose target is gone.
    if (const State tween = state.lock(); tween && !tween->hasEnded) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](auto& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](auto& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](auto& tween) {
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::OnStart(Callback<> callback) const {
    return Edit([&](auto& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return Edit([&](auto& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback<> callback) const {
    return Edit([&](auto& tween) { tween.onKill = std::move(callback); });
}

bool Tween::IsPlaying() const {
    const State tween = state.lock();
    return tween && tween->IsPlaying();
}

void Tween::Kill() const {
    Edit([](auto& tween) { tween.Kill(); });
}

void Tween::Complete() const {
    Edit([](auto& tween) { tween.Complete(); });
}

bool Tween::IsTweening(const Owner* target) {
    return !PlayingOn(target).empty();
}

void Tween::KillAll(const Owner* target) {
    for (const State& tween : PlayingOn(target)) tween->Kill();
}

void Tween::CompleteAll(const Owner* target) {
    for (const State& tween : PlayingOn(target)) tween->Complete();
}

size_t Tween::Count() {
    return std::ranges::count_if(Global<TweenList>().tweens, [](const State& tween) { return tween->IsPlaying(); });
}

void Tween::AdvanceAll() {
    auto& tweens = Global<TweenList>().tweens;
    // The copy also holds the ended ones until the list is whole again: letting go of a command can start tweens.
    const std::vector<State> due = tweens;
    for (const State& tween : due) {
        // Stays true unless `Advance` returns normally. A tween that failed is killed, so it does
        // not fail again every frame.
        bool hasFailed = true;
        Guarded([&] {
            tween->Advance(Time::DeltaTime());
            hasFailed = false;
        });
        if (hasFailed) Guarded([&] { tween->Kill(); });
    }
    // Tests `hasEnded` rather than `IsPlaying`: a tween whose target has just gone must stay until
    // its next `Advance` fires `onKill`.
    std::erase_if(tweens, [](const State& tween) { return tween->hasEnded; });
}

}  // namespace wf
