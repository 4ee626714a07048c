/*
 * Makes a tutorial out of a view in a scene or screen: it joins the shared list on `Initialize`,
 * where `ActivateNextUITutorialCommand` finds it by order and state.
 */
#pragma once

#include "tutorial/tutorial.h"

namespace wf {

class DialogKeyCondition;

class UITutorialObjectView : public View, public IUITutorialObject {
public:
    TutorialTypes ThisTutorialType = TutorialTypes::NotUsed;
    /// A feature clears this to hold the tutorial back.
    bool CustomTriggerSet = true;

    void Describe(Fields& f) override;
    void Initialize() override { Join(tutorialObjectRefs, this); }

    // Signals and analytics carry this name, so renaming the object changes what they report.
    std::string GetName() const override { return Object().Name(); }
    int GetOrder() const override { return order; }
    bool IsCompleted() const override;
    bool IsAvailable() const override;
    // `UITutorialStatus::Step` hands out pointers into this list, so it must not be changed while
    // one is in use.
    const std::vector<TutorialStep>& GetSteps() const override { return steps; }
    TutorialTypes GetTutorialType() const override { return ThisTutorialType; }

private:
    Inject<Refs<IUITutorialObject>> tutorialObjectRefs{this, "tutorialObjectRefs"};

    int order = 0;
    std::vector<TutorialStep> steps;
    std::vector<Handle<Condition>> availableConditions;
    Handle<DialogKeyCondition> completedCondition;
};

}  // namespace wf
