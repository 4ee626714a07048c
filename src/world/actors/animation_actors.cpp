#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "world/actors/actor_view.h"
#include "world/ambient/floating_effects.h"
#include "world/areas/area_statuses.h"

// The actors that set something in motion.
namespace wf {
namespace {

/// Plays the default clip of its target. The finish key is triggered once in the whole game.
class ClipActorView : public ActorView {
public:
    void Describe(Fields& f) override {
        ActorView::Describe(f);
        f("finishTriggerKey", finishTriggerKey);
    }

    void FindActor() override { targetAnimation = FindActorObject<Animator>(); }

protected:
    Ptr<AnimationClip> Clip() const { return targetAnimation ? targetAnimation->Clip() : nullptr; }

    /// Stands still at that share of the clip.
    void Hold(float normalizedTime) {
        Play(normalizedTime, 0);
        targetAnimation->Sample();
    }

    void Finish() {
        if (std::exchange(Record().HasFinished, true)) return;
        Trigger(finishTriggerKey);
    }

private:
    void Act() override {
        if (!Clip()) return;
        Play(0, 1);
        isWatching = true;
    }

    void Play(float normalizedTime, float speed) {
        targetAnimation->Stop();
        Clip()->SetNormalizedTime(normalizedTime);
        Clip()->SetSpeed(speed);
        targetAnimation->Play();
    }

    void Update() override {
        if (!isWatching || !targetAnimation || targetAnimation->IsPlaying()) return;
        isWatching = false;
        Finish();
    }

    std::string finishTriggerKey;

    Handle<Animator> targetAnimation;
    bool isWatching = false;
};

/// A clip that plays only once stays at its end from then on.
class AnimationActorView : public ClipActorView {
    void ProcessStartup() override {
        if (!HasActed() || !ActsOnlyOnce()) return;
        if (Clip() && !Clip()->Loops()) Hold(1);
        Finish();
    }
};

/// Its clip shuts the doors. They stand open when a scene load puts the player in one of the listed areas.
class CloseElevatorDoorsActorView : public ClipActorView {
    void Describe(Fields& f) override {
        ClipActorView::Describe(f);
        f("startWithDoorsOpenAreaIds", startWithDoorsOpenAreaIds);
    }

    void ProcessStartup() override {
        if (!Clip()) return;
        const IArea* area = blockStatus->CurrentArea;
        const bool startsOpen = area && std::ranges::count(startWithDoorsOpenAreaIds, area->Id()) > 0;
        Hold(startsOpen ? 0 : 1);
        if (startsOpen) Finish();
    }

    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    std::vector<std::string> startWithDoorsOpenAreaIds;
};

/// Gives a floating thing a nudge.
class FloatingActorView : public ActorView {
    void FindActor() override {
        const auto target = FindActorObject<SceneObject>();
        if (!target) return Log::Warning("The floating actor {} has no target.", Object().Name());
        movement = target->GetComponent<FloatingMovementEffect>();
        rotation = target->GetComponent<FloatingRotationEffect>();
    }

    void ProcessStartup() override {}

    void Act() override {
        if (movement) movement->TemporaryBoost();
        if (rotation) rotation->TemporaryBoost();
    }

    Handle<FloatingMovementEffect> movement;
    Handle<FloatingRotationEffect> rotation;
};

}  // namespace

WF_COMPONENT(AnimationActorView);
WF_COMPONENT(CloseElevatorDoorsActorView);
WF_COMPONENT(FloatingActorView);

}  // namespace wf
