#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/resources.h"
#include "engine/scene/template.h"
#include "framework/core/view.h"
#include "gamedata/records/inventory_model.h"

namespace wf {

/// How one picked-up item is shown in front of the camera. It reports once, when it is done.
class QuestItemPickupAnimation : public Component {
public:
    /// `totalItems` are all the items held, this one among them.
    void StartAnimate(Callback<> onCompleted, QuestItem item, std::vector<QuestItem> items);

protected:
    virtual void Animate() = 0;
    void Complete();

    QuestItem currentPickedupItem = QuestItem::None;
    std::vector<QuestItem> totalItems;

private:
    Callback<> animationCompleted;
};

/// One part of the key: it flies in from its start and drops into its place in the key.
class KeyPartPickupAnimation : public Component {
public:
    Event<KeyPartPickupAnimation*> AnimationCompletedSignal;

    void Describe(Fields& f) override;

    QuestItem Item() const { return item; }
    /// The part that was just found: it grows where it starts and bounces into place.
    void Animate(float delay);
    /// A part already held: it drops quickly into place.
    void SetEndState(float delay);
    void Hide();

private:
    void Awake() override;
    SceneObject& Visual() const { return visual ? *visual : Object(); }
    Vec3 StartLocal() const;

    QuestItem item = QuestItem::Community_Key_Part_1;
    Handle<SceneObject> startPosition;
    Handle<SceneObject> visual;
    Vec3 endPosition{0};
};

/// The key, assembled from the parts held so far and the one just found.
class KeyPickupAnimation : public QuestItemPickupAnimation {
public:
    void Describe(Fields& f) override { f("partAnimations", partAnimations); }

private:
    void Animate() override;

    std::vector<Handle<KeyPartPickupAnimation>> partAnimations;
};

struct AnimationQuestItemMap {
    QuestItem item = QuestItem::None;
    Asset<Template> animation;

    void Describe(Fields& f);
};

/// Shows a picked-up item in front of the camera by the animation of its kind, then shrinks it away.
class QuestItemPickupAnimationView : public View {
public:
    Event<> OnAnimationCompletedSignal;

    void Describe(Fields& f) override { f("animations", animations); }

    bool HasAnimation(QuestItem item) const { return Find(item) != nullptr; }
    /// Reports at once for an item without an animation.
    void Animate(QuestItem item, std::vector<QuestItem> totalItems);

private:
    const AnimationQuestItemMap* Find(QuestItem item) const;
    void OnPickupAnimationCompleted();

    std::vector<AnimationQuestItemMap> animations;
    Handle<QuestItemPickupAnimation> pickupAnimation;
};

}  // namespace wf
