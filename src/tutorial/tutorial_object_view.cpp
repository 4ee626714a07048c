/*
 * Ties a tutorial's authored fields to their keys and works out, at each call and without
 * remembering the result, whether it may start and whether it is completed.
 */
#include "tutorial/tutorial_object_view.h"

#include "gamedata/libraries/dialog_conditions.h"

namespace wf {

WF_COMPONENT(UITutorialObjectView);

void UITutorialObjectView::Describe(Fields& f) {
    f("thisTutorialType", ThisTutorialType);
    f("order", order);
    f("steps", steps);
    f("availableConditions", availableConditions);
    f("completedCondition", completedCondition);
}

bool UITutorialObjectView::IsCompleted() const {
    return completedCondition->Check();
}

bool UITutorialObjectView::IsAvailable() const {
    return ConditionHelper::AllHold(availableConditions) && CustomTriggerSet;
}

}  // namespace wf
