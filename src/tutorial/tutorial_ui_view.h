#pragma once

#include "tutorial/tutorial.h"
#include "tutorial/tutorial_signals.h"

namespace wf {

class AnimatedPanel;
class Animator;
class Spotlight;
class StandIn;
class Text;
struct GameStateModel;

class UITutorialUIView : public View, public IUITutorial {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void Show() override;
    void Hide() override;
    void SetText(std::string text) override;
    void SetStep(const TutorialStep& newStep) override;
    void ValidateStep(const std::string& tag) override;
    bool OnValidation(const std::string& tag) const override;
    void ShowEmoji() override;

private:
    void Awake() override;
    void Update() override;

    /// Whether the step offers the next button.
    bool Present(const TutorialStep& shown);
    void PlaceBubble(TutorialStepLocation location);
    void SetDimmed(bool dimmed);
    void ClearHighlight();
    void FinishStep(bool reward);
    bool ForwardPressToTarget() const;
    /// A press that began in this frame, anywhere but on the next button.
    bool IsPressBesideNext() const;
    void DrawAttention();

    Routine PopBubbleIn();
    Routine PlayEmoji();
    Ptr<Animator> FaceOfPhase() const;
    void Talk();

    Inject<FinishedUITutorialStepEvent> finishedUITutorialStepEvent{this, "finishedUITutorialStepEvent"};
    Inject<Ref<IUITutorial>> uiTutorialRef{this, "uiTutorialRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<UITutorialStatus> uiTutorialStatus{this, "uiTutorialStatus"};

    Handle<AnimatedButton> nextButton;
    Handle<AnimatedPanel> containerPanel;
    Handle<AnimatedPanel> blockRaycastAnimatedPanel;
    Handle<Text> textLabel;
    Handle<Spotlight> blockRaycasts;
    /// The clip that a face plays while it talks; its default clip is its rest.
    std::string talkParameterName = "Talk";
    Handle<Animator> disruptionGuardian;
    Handle<Animator> disillusionmentGuardian;
    Handle<Animator> discoveryGuardian;
    Handle<SceneObject> emojiGraphic;
    float attentionTargetDelay = 2;

    /// None while the overlay is hidden.
    std::optional<TutorialStep> step;
    Handle<Animator> currentGuardianFace;
    /// Of the step's target or its region.
    Handle<StandIn> standIn;
    Handle<SceneObject> attentionTarget;
    float attentionTargetTimer = 0;
    /// A step that only talks goes on at a tap anywhere, as at its next button, once it has been up for a moment.
    bool goesOnAtAnyTap = false;
    float stepSeconds = 0;
    /// Set when the bubble first appears, and never cleared.
    bool isPoppedIn = false;
    RoutineHandle showing;
    RoutineHandle emoji;
    RoutineHandle talking;
};

}  // namespace wf
