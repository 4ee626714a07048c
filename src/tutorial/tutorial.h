#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/view.h"
#include "gamedata/libraries/dialog_key_reference.h"

// docs/tutorials.md shows how a tutorial is authored.
namespace wf {

class AnimatedButton;
class Condition;
class RectTransform;

WF_ENUM(TutorialTypes, Sticker, Painting, Stencil, NotUsed);
WF_ENUM(TutorialStepLocation, Unchanged, Low, Mid, High);

struct TutorialStep {
    /// The bubble's height above the middle of the canvas.
    static constexpr float LOW_LOCATION = -400;
    static constexpr float MID_LOCATION = 0;
    static constexpr float HIGH_LOCATION = 400;

    TutorialStepLocation LocationOnScreen = TutorialStepLocation::Unchanged;
    /// The element to press. Unless the press is required, the next button is offered in its place.
    Handle<RectTransform> Target;
    bool RequireTapOnTarget = false;
    /// The part of the screen to act in. Unless that is required, the next button is offered too.
    Handle<RectTransform> CustomClickRect;
    bool RequireTapOnCustomClickRect = true;
    /// What a command reports to `ValidateStep` to end the step.
    std::string CustomValidateTag;
    /// Its first sentence is the step's text, and finishing the step counts as completing it.
    DialogKeyReference Dialog;
    /// Asked whenever a finger lifts; the step ends when there are some and all hold.
    std::vector<Handle<Condition>> Conditions;
    std::vector<Handle<AnimatedButton>> DisabledButtons;

    const std::string& DialogKey() const { return Dialog.DialogKey; }
    void Describe(Fields& f);
};

/// One tutorial, placed in a scene or a screen. All are in `Refs<IUITutorialObject>`.
class IUITutorialObject : public virtual IView {
public:
    virtual std::string GetName() const = 0;
    /// Of those that could start, the lowest does.
    virtual int GetOrder() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual const std::vector<TutorialStep>& GetSteps() const = 0;
    virtual TutorialTypes GetTutorialType() const = 0;
};

/// The overlay that shows the steps. It lasts for the whole run.
class IUITutorial : public virtual IView {
public:
    /// The bubble appears a moment later, unless `Hide` comes first.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetText(std::string text) = 0;
    virtual void SetStep(const TutorialStep& step) = 0;
    /// Finishes the shown step if it waits for that tag.
    virtual void ValidateStep(const std::string& tag) = 0;
    /// Whether the shown step has that tag. While `FinishedUITutorialEvent` is dispatched it answers for the finished
    /// tutorial's last step, even when the next tutorial has started by then.
    virtual bool OnValidation(const std::string& tag) const = 0;
    virtual void ShowEmoji() = 0;
};

struct UITutorialStatus {
    /// Reads as empty once the tutorial's scene or screen is gone.
    Handle<IUITutorialObject> CurrentTutorial;
    int CurrentStep = 0;
    /// The tag of the last step, for as long as `FinishedUITutorialEvent` is being dispatched.
    std::optional<std::string> FinishingTag;

    bool IsActive() const { return CurrentTutorial.Get() != nullptr; }
    /// Null while no tutorial is current.
    Ptr<const TutorialStep> Step() const;
};

void BindTutorial(Context& root);

}  // namespace wf
