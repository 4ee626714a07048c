/*
 * Plays the show of a picked-up item and reports when it is over. The view looks up the template
 * for the item's kind, makes it under itself and hands it a callback. The animation runs its
 * tweens and calls `Complete`, which brings control back to the view to shrink the object and
 * raise the signal. A missing animation or part still leads to that signal, because callers wait
 * for it.
 */
#include "guides/quests/quest_pickup_animation.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace wf {

WF_COMPONENT(KeyPartPickupAnimation);
WF_COMPONENT(KeyPickupAnimation);
WF_COMPONENT(QuestItemPickupAnimationView);

namespace {

constexpr float kPartGap = 0.5f;
constexpr float kShrinkDelay = 1.f;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

void QuestItemPickupAnimation::StartAnimate(Callback<> onCompleted, QuestItem item, std::vector<QuestItem> items) {
    animationCompleted = std::move(onCompleted);
    currentPickedupItem = item;
    totalItems = std::move(items);
    Animate();
}

void QuestItemPickupAnimation::Complete() {
    // Moved out and cleared before firing, so a callback that starts a new animation here does not
    // have its own callback wiped afterwards.
    Callback<> done = std::move(animationCompleted);
    animationCompleted = nullptr;
    done.Fire();
}

void KeyPartPickupAnimation::Describe(Fields& f) {
    f("item", item);
    f("startPosition", startPosition);
    f("visual", visual);
}

void KeyPartPickupAnimation::Awake() {
    // The placed position is the goal of both moves. It has to be read before either of them
    // shifts the visual to its start.
    endPosition = Visual().LocalPosition();
}

Vec3 KeyPartPickupAnimation::StartLocal() const {
    return startPosition ? startPosition->LocalPosition() : endPosition;
}

void KeyPartPickupAnimation::Animate(float delay) {
    SceneObject& shown = Visual();
    shown.SetLocalPosition(StartLocal());
    shown.SetLocalScale(Vec3(0));
    Tween::Scale(&shown, Vec3(1), 0.5f).SetDelay(delay);
    // The last tween to end, so it carries the signal. With a delay of 0.5 the part grows until
    // 1.0, rests, moves at 1.5 and lands at 2.25.
    Tween::LocalMove(&shown, endPosition, 0.75f)
        .SetDelay(delay + 1)
        .SetEase(Ease::OutBounce)
        .OnComplete({this, [this] { AnimationCompletedSignal.Invoke(this); }});
}

void KeyPartPickupAnimation::SetEndState(float delay) {
    SceneObject& shown = Visual();
    shown.SetLocalScale(Vec3(0));
    Tween::Scale(&shown, Vec3(1), 0.25f).SetDelay(delay);
    if (startPosition) shown.SetPosition(startPosition->Position());
    Tween::LocalMove(&shown, endPosition, 0.3f).SetDelay(delay + 0.25f).SetEase(Ease::OutBounce);
}

void KeyPartPickupAnimation::Hide() {
    Object().SetActive(false);
}

void KeyPickupAnimation::Animate() {
    Object().SetLocalScale(Vec3(0));
    Tween::Scale(&Object(), Vec3(1), 0.3f);
    bool partFound = false;
    float delay = 0;
    for (const Handle<KeyPartPickupAnimation>& part : partAnimations) {
        if (!part) continue;
        // Tested before `totalItems`, which holds the found item too and would give it the quick
        // drop without a signal.
        if (part->Item() == currentPickedupItem) {
            partFound = true;
            part->AnimationCompletedSignal.AddListener(this, [this](KeyPartPickupAnimation* done) {
                done->AnimationCompletedSignal.RemoveListeners(this);
                Complete();
            });
            part->Animate(delay);
        } else if (std::ranges::find(totalItems, part->Item()) != totalItems.end()) {
            part->SetEndState(delay);
        } else {
            part->Hide();
        }
        // Hidden parts take up a gap as well, while empty handles do not.
        delay += kPartGap;
    }
    // A key that has no part for the item would never finish, and the dialog could never end.
    if (!partFound) {
        Log::Error("{} has no part for {}, so it ends at once.", Object().HierarchyPath(), ToText(currentPickedupItem));
        Complete();
    }
}

void AnimationQuestItemMap::Describe(Fields& f) {
    f("item", item);
    f("animation", animation);
}

const AnimationQuestItemMap* QuestItemPickupAnimationView::Find(QuestItem item) const {
    const auto found = std::ranges::find(animations, item, &AnimationQuestItemMap::item);
    return found == animations.end() ? nullptr : &*found;
}

void QuestItemPickupAnimationView::Animate(QuestItem item, std::vector<QuestItem> totalItems) {
    const AnimationQuestItemMap* map = Find(item);
    const Ptr<SceneObject> made = map && map->animation ? map->animation->Instantiate(&Object()) : nullptr;
    pickupAnimation = made ? made->GetComponent<QuestItemPickupAnimation>() : nullptr;
    if (!pickupAnimation) {
        if (map) Log::Error("{} has no pickup animation for {}.", Object().HierarchyPath(), ToText(item));
        if (made) made->Destroy();
        // Raised inside this call, so listeners must be added before it.
        OnAnimationCompletedSignal.Invoke();
        return;
    }
    made->SetLocalPosition(Vec3(0));
    made->SetLocalRotation(Quat(1, 0, 0, 0));
    // The animation has to scale itself up from zero, as the key does, or nothing is seen.
    made->SetLocalScale(Vec3(0));
    pickupAnimation->StartAnimate({this, &QuestItemPickupAnimationView::OnPickupAnimationCompleted}, item,
                                  std::move(totalItems));
}

void QuestItemPickupAnimationView::OnPickupAnimationCompleted() {
    if (!pickupAnimation) return OnAnimationCompletedSignal.Invoke();
    // The delay of 1 second outlasts the key's 0.3 second growth, so the two scale tweens do not
    // overlap even when the key completes at once.
    Tween::Scale(&pickupAnimation->Object(), Vec3(0), kShrinkSeconds)
        .SetDelay(kShrinkDelay)
        .SetEase(Ease::InCubic)
        .OnComplete({this, [this] { OnAnimationCompletedSignal.Invoke(); }});
}

}  // namespace wf
