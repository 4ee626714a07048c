/*
 * Shows the swipe hint as one panel with a further panel for each arrow, and turns a click on an
 * arrow into a signal carrying -1 or 1. On `Initialize` the view puts itself into the shared
 * holder, through which the commands reach it, and hides both arrows. `SetVisible` also consults
 * the saved game, while the arrow setters go straight to their panels.
 */
#include "tutorial/tutorial_navigation.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

// Callers know this class only as `ITutorialNavigationUI`.
class TutorialNavigationUIView : public View, public ITutorialNavigationUI {
public:
    void Describe(Fields& f) override {
        f("animatedPanel", animatedPanel);
        f("animatedPanelLeftArrow", animatedPanelLeftArrow);
        f("animatedPanelRightArrow", animatedPanelRightArrow);
        f("group", group);
        f("leftArrowButton", leftArrowButton);
        f("rightArrowButton", rightArrowButton);
    }

    void Initialize() override {
        tutorialNavigationUIRef->Set(this);
        Listen(leftArrowButton->Clicked, this, [this] { tutorialArrowTappedEvent->Dispatch(-1); });
        Listen(rightArrowButton->Clicked, this, [this] { tutorialArrowTappedEvent->Dispatch(1); });
        // Instant, so that the arrows are not seen animating away as the view comes up.
        SetVisibleLeftArrow(false, true);
        SetVisibleRightArrow(false, true);
    }

    void SetVisible(bool visible, bool instant) override {
        // Read anew at each call, so a first visit to the park takes effect at the next call; a
        // hint already showing stays until then.
        const bool isDone = gameStateModelRef->Get()->HasVisitedBlock("park");
        // Faded out, the arrows would still stop taps meant for the street.
        group->SetBlocksRaycasts(visible && !isDone);
        // From here on both arguments are ignored: even a call with `visible` true pops the hint
        // out.
        if (isDone) return animatedPanel->PopOut();
        animatedPanel->SetPoppedIn(visible, instant);
    }
    void SetVisibleLeftArrow(bool visible, bool instant) override {
        animatedPanelLeftArrow->SetPoppedIn(visible, instant);
    }
    void SetVisibleRightArrow(bool visible, bool instant) override {
        animatedPanelRightArrow->SetPoppedIn(visible, instant);
    }

private:
    Inject<Ref<ITutorialNavigationUI>> tutorialNavigationUIRef{this, "tutorialNavigationUIRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<TutorialArrowTappedEvent> tutorialArrowTappedEvent{this, "tutorialArrowTappedEvent"};

    Handle<AnimatedPanel> animatedPanel;
    Handle<AnimatedPanel> animatedPanelLeftArrow;
    Handle<AnimatedPanel> animatedPanelRightArrow;
    Handle<CanvasGroup> group;
    Handle<Button> leftArrowButton;
    Handle<Button> rightArrowButton;
};

}  // namespace

WF_COMPONENT(TutorialNavigationUIView);

}  // namespace wf
