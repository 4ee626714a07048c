/*
 * Advances the playing clips, writes their poses through drivers bound at load, and calls the
 * operations of the events they passed. `playing` holds clip indices in start order, and both
 * layer takeover and pose order rest on it. A fading clip shares its layer with older ones until
 * its weight reaches 1, which stops them. An update keeps a fixed order: advance, pose, take over
 * layers, remove ended clips, start queued ones, invoke events.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace wf {

WF_COMPONENT(Animator);

void ClipEvent::Describe(Fields& f) {
    f("time", Time);
    f("target", Target);
    f("call", Operation);
}

void AnimationClip::Describe(Fields& f) {
    f("name", name);
    f("length", length);
    f("loop", loop);
    f("speed", speed);
    f("layer", layer);
    f("tracks", tracks);
    f("events", events);
}

// A track that can't be bound is skipped and doesn't lengthen the clip. A length from the data is
// only ever raised: with 1 set and a last key at 2.5, the clip lasts 2.5 seconds.
void AnimationClip::Bind(SceneObject& animatorObject) {
    for (const ClipEvent& event : events) length = std::max(length, event.Time);
    for (const Track& track : tracks) {
        Track::Driver driver = track.Bind(animatorObject);
        if (!driver) continue;
        drivers.push_back(std::move(driver));
        length = std::max(length, track.Frames.Keys.back().Time);
    }
}

bool AnimationClip::Advance(float seconds, std::vector<ClipEvent>& due) {
    const bool wraps = loop && length > 0;
    const float from = wraps ? Repeat(time, length) : time;
    const float to = from + seconds * speed;
    const bool passesEnd = speed > 0 && to >= length;

    // An event exactly at `to` waits for the next step, so it isn't raised twice; the end has no
    // such step, hence `passesEnd`. In a 2-second loop at 1.9, a step of 0.3 gives a `to` of 2.2:
    // events from 1.9 on are due, and those before 0.2 of the next round.
    for (const ClipEvent& event : events) {
        const bool inThisRound = event.Time >= from && (event.Time < to || passesEnd);
        const bool inNextRound = wraps && event.Time < to - length;
        if (inThisRound || inNextRound) due.push_back(event);
    }
    // Fades ignore the clip's speed: with a fade of 0.5 seconds, a step of 0.1 adds 0.2.
    weight = MoveTowards(weight, 1, fadeSeconds > 0 ? seconds / fadeSeconds : 1);
    time = wraps ? Repeat(to, length) : std::clamp(to, 0.f, length);
    // Going backwards, a clip that doesn't loop ends at 0, so one started there ends in its first
    // step.
    return wraps || !(passesEnd || (speed < 0 && to <= 0));
}

void AnimationClip::Sample() const {
    for (const Track::Driver& driver : drivers) driver(time, weight);
}

void AnimationClip::Stop() {
    isPlaying = false;
    time = 0;
}

void Animator::Describe(Fields& f) {
    f("playAutomatically", playAutomatically);
    f("clips", clips);
}

Ptr<AnimationClip> Animator::Clip(std::string_view name) {
    const auto found = name.empty() ? clips.begin() : std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

void Animator::CrossFade(std::string_view name, float seconds) {
    AnimationClip* clip = Clip(name);
    if (!clip) return Log::Error("{} has no clip '{}'.", Object().HierarchyPath(), name);

    const size_t index = clip - clips.data();
    std::erase_if(queued, [&](const Queued& waiting) { return clips[waiting.Index].layer == clip->layer; });
    // Moved to the back even if already playing, so that TakeOverLayer finds the layer's other
    // clips before it.
    std::erase(playing, index);
    playing.push_back(index);
    clip->isPlaying = true;
    clip->fadeSeconds = seconds;
    clip->weight = seconds > 0 ? 0 : 1;
    if (seconds <= 0) TakeOverLayer(index);
}

void Animator::CrossFadeQueued(std::string_view name, float seconds) {
    AnimationClip* clip = Clip(name);
    if (!clip) return Log::Error("{} has no clip '{}'.", Object().HierarchyPath(), name);
    if (!LayerHasEndingClip(clip->layer)) return CrossFade(name, seconds);

    std::erase_if(queued, [&](const Queued& waiting) { return clips[waiting.Index].layer == clip->layer; });
    queued.push_back({static_cast<size_t>(clip - clips.data()), seconds});
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> names;
    for (const AnimationClip& clip : clips) names.push_back(clip.name);
    return names;
}

bool Animator::LayerHasEndingClip(int layer) const {
    return std::ranges::any_of(playing, [&](size_t index) {
        const AnimationClip& clip = clips[index];
        return clip.layer == layer && !(clip.loop && clip.length > 0);
    });
}

void Animator::StartQueued() {
    // Walks a copy, because CrossFade removes entries from `queued`.
    for (const Queued& waiting : std::vector(queued)) {
        if (LayerHasEndingClip(clips[waiting.Index].layer)) continue;
        std::erase_if(queued, [&](const Queued& other) { return other.Index == waiting.Index; });
        CrossFade(clips[waiting.Index].name, waiting.Seconds);
    }
}

void Animator::Stop() {
    queued.clear();
    for (const size_t index : std::exchange(playing, {})) clips[index].Stop();
}

bool Animator::IsPlaying() const {
    return !playing.empty();
}

void Animator::Sample() {
    std::vector<size_t> order = playing;
    // Each clip blends from what the ones before it wrote: at weight 0.25, a number moves a
    // quarter of the way from the earlier clip's value to its own.
    std::ranges::stable_sort(order, {}, [&](size_t index) { return clips[index].layer; });
    for (const size_t index : order) clips[index].Sample();
}

void Animator::OnLoaded() {
    for (AnimationClip& clip : clips) clip.Bind(Object());
}

void Animator::OnEnable() {
    if (!playAutomatically || clips.empty() || IsPlaying()) return;
    Play();
    Sample();
}

void Animator::Update() {
    if (!IsPlaying()) return StartQueued();

    std::vector<ClipEvent> due;
    std::vector<size_t> ended;
    for (const size_t index : playing) {
        if (!clips[index].Advance(Time::DeltaTime(), due)) ended.push_back(index);
    }
    // Must come before the stops below, which set the time to 0: an ended clip still has to write
    // its last pose.
    Sample();
    for (const size_t index : std::vector(playing)) {
        if (clips[index].isPlaying && clips[index].weight == 1) TakeOverLayer(index);
    }
    for (const size_t index : ended) {
        clips[index].Stop();
        std::erase(playing, index);
    }
    // Ended clips must have left `playing` by now, or they would hold back the queued clip of
    // their layer.
    StartQueued();
    // Last, so that an operation may start or stop any clip.
    for (const ClipEvent& event : due) Invoke(event);
}

void Animator::TakeOverLayer(size_t index) {
    for (const size_t earlier : playing) {
        if (earlier == index) break;
        if (clips[earlier].layer == clips[index].layer) clips[earlier].Stop();
    }
    std::erase_if(playing, [&](size_t other) { return !clips[other].isPlaying; });
}

void Animator::Invoke(const ClipEvent& event) {
    const SceneObject& target = event.Target ? *event.Target : Object();
    bool isHandled = false;
    // Each component gets the call, even after another has handled it.
    for (Component* component : target.GetComponents<Component>())
        isHandled |= component->InvokeOperation(event.Operation);
    if (!isHandled) Log::Error("No component of {} has the operation '{}'.", target.HierarchyPath(), event.Operation);
}

}  // namespace wf
