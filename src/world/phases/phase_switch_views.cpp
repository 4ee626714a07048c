/*
 * Turns taps into phase signals through three components. The switch in the street announces
 * itself when it is tapped, the list view handles cancelling and its own removal, and each button
 * sends the request it was set up with. None of them changes the phase; they only dispatch events
 * for others to answer.
 */
#include "world/phases/phase_switch_views.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/save/game_state_model.h"
#include "world/areas/area_transition.h"
#include "world/input/touch_signals.h"
#include "world/phases/phase_signals.h"

namespace wf {
namespace {

class PhaseSwitchView : public View, public IPhaseSwitch {
public:
    void Describe(Fields& f) override { f("phaseTransition", phaseTransition); }
    // TapEvent reports taps wherever they land, so OnTap() has to sort out its own.
    void Initialize() override { Listen(*tapEvent, this, &PhaseSwitchView::OnTap); }

    Ptr<AreaTransition> Transition() const override { return phaseTransition.Get(); }

private:
    void OnTap(const Gesture& gesture) {
        // A tap that hit nothing has no picked object. A hit on a child of the switch counts too.
        if (gesture.PickedObject && gesture.PickedObject->IsWithin(Object())) phaseSwitchTappedEvent->Dispatch(this);
    }

    Inject<PhaseSwitchTappedEvent> phaseSwitchTappedEvent{this, "phaseSwitchTappedEvent"};
    Inject<TapEvent> tapEvent{this, "tapEvent"};

    Handle<AreaTransition> phaseTransition;
};

class PhaseSwitchUIView : public View, public IPhaseSwitchUI {
public:
    void Describe(Fields& f) override { f("cancelButton", cancelButton); }

    void Initialize() override {
        // Makes the view reachable through the ref that the context's destroy command names when
        // it leaves.
        phaseSwitchUIRef->Set(this);
        Listen(cancelButton->InstantClickSignal, this, [this] { cancelButtonTappedEvent->Dispatch(); });
    }

    void PopoutAndDestroy() override {
        GetComponent<AnimatedPanel>()->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

private:
    Inject<PhaseSwitchCancelButtonTappedEvent> cancelButtonTappedEvent{this, "cancelButtonTappedEvent"};
    Inject<Ref<IPhaseSwitchUI>> phaseSwitchUIRef{this, "phaseSwitchUIRef"};

    Handle<AnimatedButton> cancelButton;
};

// One entry of the list. Its look is settled once in Initialize() and doesn't follow later changes
// of the game state.
class PhaseSwitchButtonView : public View {
public:
    void Describe(Fields& f) override {
        f("phaseName", request.PhaseName);
        f("areaToGoTo", request.AreaToGoTo);
        f("cinematicPhaseName", request.CinematicPhaseName);
        f("currentIndicator", currentIndicator);
        f("button", button);
        f("pagesCollected", pagesCollected);
    }

    void Initialize() override {
        const GameStateModel& gameState = *gameStateModel->Get();
        const bool isCurrent = gameState.CurrentPhase == request.PhaseName;
        currentIndicator->SetActive(isCurrent);
        // The page counter is optional, and is filled before the early return so that the current
        // phase shows its progress too.
        if (pagesCollected) ShowPages(gameState.Journal.GetProgressInPhase(request.PhaseName));
        // The current phase gets no click listener, so it can't be requested again from here.
        if (isCurrent) return button->Disable();
        Listen(button->ClickSignal, this, [this] { phaseSwitchButtonTappedEvent->Dispatch(request); });
    }

private:
    void ShowPages(JournalModel::Progress pages) {
        // With 3 of 7 pages the text reads "3 / 7", with the slash coloured by the rich text tag.
        pagesCollected->SetText(fmt::format("{} <color=#fcbc1d>/</color> {}", pages.Current, pages.Max));
    }

    Inject<PhaseSwitchButtonTappedEvent> phaseSwitchButtonTappedEvent{this, "phaseSwitchButtonTappedEvent"};
    Inject<Ref<GameStateModel>> gameStateModel{this, "gameStateModel"};

    // Described field by field from the scene data and dispatched unchanged.
    PhaseSwitchRequest request;
    Handle<SceneObject> currentIndicator;
    Handle<AnimatedButton> button;
    Handle<Text> pagesCollected;
};

}  // namespace

WF_COMPONENT(PhaseSwitchView);
WF_COMPONENT(PhaseSwitchUIView);
WF_COMPONENT(PhaseSwitchButtonView);

}  // namespace wf
