/*
 * Maps a step's authored fields to their keys, finds the step that a status points at, and
 * registers the status, signals and view holders that the tutorial's commands and views share.
 */
#include "tutorial/tutorial.h"

#include "engine/ui/rect_transform.h"
#include "framework/core/context.h"
#include "framework/helpers/condition.h"
#include "framework/ui/animated_button.h"
#include "tutorial/tutorial_navigation.h"
#include "tutorial/tutorial_signals.h"

namespace wf {

void TutorialStep::Describe(Fields& f) {
    f("dialogKey", Dialog);
    f("locationOnScreen", LocationOnScreen);
    f("target", Target);
    f("requireTapOnTarget", RequireTapOnTarget);
    f("customClickRect", CustomClickRect);
    f("requireTapOnCustomClickRect", RequireTapOnCustomClickRect);
    f("customValidateTag", CustomValidateTag);
    f("conditions", Conditions);
    f("disabledButtons", DisabledButtons);
}

Ptr<const TutorialStep> UITutorialStatus::Step() const {
    // With three steps, indexes 0 to 2 give a step and 3 gives null, which is how
    // `GoToNextUITutorialStepCommand` learns that the steps have run out. The result points into
    // the tutorial's own list.
    if (!IsActive() || CurrentStep >= std::ssize(CurrentTutorial->GetSteps())) return nullptr;
    return &CurrentTutorial->GetSteps()[CurrentStep];
}

void BindTutorial(Context& root) {
    root.Bind<StartUITutorialEvent>();
    root.Bind<UpdateUITutorialEvent>();
    root.Bind<FinishedUITutorialStepEvent>();
    root.Bind<FinishedUITutorialEvent>();
    root.Bind<Ref<IUITutorial>>();
    root.Bind<Refs<IUITutorialObject>>();
    root.Bind<Ref<ITutorialNavigationUI>>();
    root.Bind<TutorialArrowTappedEvent>();
    root.Bind<UITutorialStatus>();
}

}  // namespace wf
