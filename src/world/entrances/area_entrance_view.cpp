/*
 * Implements an entrance with an arrow at each end, turning taps and changes of arrow visibility
 * into events. Which end counts is worked out on each call from the player's current area, so
 * nothing here needs updating when the player moves. Both ends start hidden, and initializing
 * joins the shared entrance list and begins listening. Locking only sets a flag, which the
 * commands that show entrances consult.
 */
#include "engine/input/gestures.h"
#include "world/areas/area_statuses.h"
#include "world/areas/area_transition.h"
#include "world/entrances/area_entrance.h"
#include "world/entrances/navigation_arrow.h"

namespace wf {
namespace {

class AreaEntranceView : public View, public IAreaEntrance {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    Ptr<AreaTransition> TransitionReference() const override { return transitionReference.Get(); }
    // Without a transition both areas are null, and the entrance then belongs to neither side.
    Ptr<IArea> StartArea() const override { return transitionReference ? transitionReference->StartArea() : nullptr; }
    Ptr<IArea> EndArea() const override { return transitionReference ? transitionReference->EndArea() : nullptr; }
    bool MovingForward() const override { return IsCurrent(StartArea()); }

    bool IsInView() const override { return startSide.IsInView() || endSide.IsInView(); }
    // Only the player's side changes, though `IsInView` asks both. In neither area this does
    // nothing.
    void SetVisible(bool visible) override { CurrentSide().SetVisible(visible, true); }

    bool IsLocked() const override { return isLocked; }
    void Lock() override { isLocked = true; }
    void Unlock() override;

private:
    /// Either may be missing.
    struct Side {
        Handle<NavigationArrow> Arrow;
        Handle<SceneObject> ExtraCollider;

        bool IsInView() const { return Arrow && Arrow->IsInView(); }
        bool Holds(const SceneObject& tapped) const;
        void SetVisible(bool visible, bool tween) const;
    };

    void Awake() override;
    // The null test matters: a missing area would otherwise equal a current area that is not set.
    bool IsCurrent(const IArea* area) const { return area && area == blockStatus->CurrentArea; }
    // The start side wins if both areas are current. Elsewhere the result is an empty side, which
    // ignores `SetVisible` and holds no tapped object.
    Side CurrentSide() const { return MovingForward() ? startSide : IsCurrent(EndArea()) ? endSide : Side(); }
    void OnArrowVisibilityChanged();
    void OnTap(const Gesture& tap);

    Inject<Refs<IAreaEntrance>> entranceRefs{this, "entranceRefs"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<EntranceEnteredViewEvent> entranceEnteredViewEvent{this, "entranceEnteredViewEvent"};
    Inject<EntranceLeftViewEvent> entranceLeftViewEvent{this, "entranceLeftViewEvent"};
    Inject<EntranceTappedEvent> entranceTappedEvent{this, "entranceTappedEvent"};
    Inject<EntranceUnlockedEvent> entranceUnlockedEvent{this, "entranceUnlockedEvent"};

    Handle<AreaTransition> transitionReference;
    Side startSide;
    Side endSide;

    bool isLocked = false;
};

// Objects beneath the arrow or the extra collider count as well. Without an arrow the side cannot
// be tapped, even if it has an extra collider.
bool AreaEntranceView::Side::Holds(const SceneObject& tapped) const {
    return Arrow && (tapped.IsWithin(Arrow->Object()) || (ExtraCollider && tapped.IsWithin(*ExtraCollider)));
}

// The extra collider switches at once, while the arrow may still be fading.
void AreaEntranceView::Side::SetVisible(bool visible, bool tween) const {
    if (Arrow) Arrow->SetVisible(visible, tween);
    if (ExtraCollider) ExtraCollider->SetActive(visible);
}

void AreaEntranceView::Describe(Fields& f) {
    f("transitionReference", transitionReference);
    f("startAreaArrow", startSide.Arrow);
    f("endAreaArrow", endSide.Arrow);
    f("additionStartArrowCollider", startSide.ExtraCollider);
    f("additionEndArrowCollider", endSide.ExtraCollider);
}

// Both sides are hidden here because later calls reach only the player's side and would leave the
// other one showing.
void AreaEntranceView::Awake() {
    startSide.SetVisible(false, false);
    endSide.SetVisible(false, false);
}

void AreaEntranceView::Initialize() {
    Join(entranceRefs, this);
    Listen(Gestures::Events().SimpleTap, this, &AreaEntranceView::OnTap);
    // The loop copies the sides, which hold only handles, so the listeners still attach to the
    // real arrows.
    for (const Side& side : {startSide, endSide}) {
        if (side.Arrow) Listen(side.Arrow->OnVisibilityChanged, this, &AreaEntranceView::OnArrowVisibilityChanged);
    }
}

void AreaEntranceView::Unlock() {
    // Cleared before the event, so that a listener asking `IsLocked` already gets false.
    isLocked = false;
    entranceUnlockedEvent->Dispatch(this);
}

// Both arrows count: the far one may leave the view while the near one is still on screen.
void AreaEntranceView::OnArrowVisibilityChanged() {
    // Runs on a change of either arrow, so the entered event can repeat: if both are in view and
    // one leaves, the entrance is still in view and the event is sent again.
    if (IsInView()) return entranceEnteredViewEvent->Dispatch(this);
    entranceLeftViewEvent->Dispatch(this);
}

void AreaEntranceView::OnTap(const Gesture& tap) {
    // A tap may have hit nothing. An arrow on the far side is ignored even when it was hit.
    if (tap.PickedObject && CurrentSide().Holds(*tap.PickedObject)) entranceTappedEvent->Dispatch(this);
}

}  // namespace

WF_COMPONENT(AreaEntranceView);

}  // namespace wf
