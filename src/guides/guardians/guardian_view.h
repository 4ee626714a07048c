#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "guides/dialog/dialog_nodes.h"
#include "guides/dialog/guardian.h"
#include "world/areas/area_view_reference.h"

namespace wf {

class Animator;
class BoxCollider;
class GuardianFader;
class ObjectId;
class RendererVisibility;
struct Gesture;

/// Which figure a guardian takes: "Guardians/" followed by the name and "Guardian".
WF_ENUM(GuardianPhase, Disruption, Disillusionment, Discovery);

/// Marks the part of a figure that the dialog camera looks at.
class GuardianDialogLookAt : public Component {};

/// A guide character in an area of a logic scene. It makes its figure as it is created and starts hidden and sunk;
/// shown, it rises and idles, and it talks with the idle clip's talk forms. It speaks the dialog of the last node whose
/// conditions hold, of its own followed by the global ones.
class GuardianView : public View, public IGuardian {
public:
    using Phase = GuardianPhase;

    static constexpr std::string_view PROMPT_LOCATION_NAME = "PromptLocation";
    static constexpr std::string_view SECONDARY_IDLE_ANIMATION_SUFFIX = " Variation";
    static constexpr std::string_view TALK_ANIMATION_SUFFIX = " Talk";
    static constexpr std::string_view APPEAR_ANIMATION = "Appear";
    static constexpr std::string_view DISAPPEAR_ANIMATION = "Disappear";
    static constexpr std::string_view BASIC_IDLE_NAME_CONTAINS = "Basic";
    static constexpr float CROSS_FADE_SECONDS = 0.3f;
    static constexpr float HIDE_DELAY_SECONDS = 1;

    void Describe(Fields& f) override;
    void Initialize() override;

    Ptr<IArea> ParentArea() const override;
    bool IsInArea(const IArea* area) const override;
    std::optional<std::string> DialogKey() override;
    std::string Id() const override;
    bool IsInView() const override { return isInView; }

    void Show() override;
    void Hide(bool instant) override;

    void PlayIdleAnimation() override;
    void PlayDefaultTalkAnimation() override;
    void PlayTalkAnimation(const std::string& animation) override;
    void PlaySecondaryIdleAnimation() override;

    SceneObject& GetPromptLocation() const override;
    SceneObject& GetLookAtLocation() const override;
    Vec3 GetDialogCameraPosition() const override;

    const std::vector<DialogNode>& DialogNodes() const { return dialogNodes; }
    int DialogNodeCount() const { return static_cast<int>(dialogNodes.size()); }
    const DialogNode& DialogNodeAt(int index) const { return dialogNodes.at(index); }
    /// The same as `DialogKey`, without the warning for a guardian without nodes.
    std::optional<std::string> ChosenDialogKey() const;

    bool IsShown() const { return isVisible; }
    const std::string& CurrentIdleAnimation() const { return currentIdleAnimation; }
    bool AppearsInIdleAnimation() const { return appearInIdleAnimation; }
    Ptr<SceneObject> Figure() const { return figure.Get(); }

protected:
    void Awake() override;
    /// Before the figure is made and the nodes are read.
    virtual void PrepareNodes() {}

    std::vector<DialogNode>& EditDialogNodes() { return dialogNodes; }
    std::vector<std::string>& EditPossibleAnimations() { return possibleAnimations; }
    Phase GuardianType() const { return guardianType; }

private:
    void CreateFigure();
    void ChooseIdleAnimation();
    void PlayVariation(std::string_view suffix);
    void CrossFadeIfPresent(const std::string& clip);
    void OnSimpleTap(Gesture gesture);
    void OnVisibilityChanged(bool isVisible);

    Inject<Refs<IGuardian>> guardianRefs{this, "guardianRefs"};
    Inject<GuardianTappedEvent> guardianTappedEvent{this, "guardianTappedEvent"};
    Inject<GuardianEnteredViewEvent> guardianEnteredViewEvent{this, "guardianEnteredViewEvent"};
    Inject<GuardianLeftViewEvent> guardianLeftViewEvent{this, "guardianLeftViewEvent"};

    AreaViewReference parentAreaReference;
    Phase guardianType = Phase::Disruption;
    std::vector<std::string> possibleAnimations;
    bool appearInIdleAnimation = false;
    std::string appearAnimationOverride;
    std::string disappearAnimationOverride;
    bool blockGlobalDialogue = false;
    float dialogCameraDistance = 5;
    float dialogCameraHeight = 1.5f;
    std::vector<DialogNode> dialogNodes;

    std::vector<ConditionHelper::KeyConditionsNode> keyConditionsNodes;
    Handle<GuardianFader> guardianFader;
    Handle<SceneObject> promptLocation;
    std::string currentIdleAnimation;
    Handle<ObjectId> objectId;
    bool isVisible = false;
    bool isInView = false;
    Handle<Animator> myAnimation;
    Handle<SceneObject> dialogLookAtLocation;
    Handle<BoxCollider> boxCollider;
    Handle<SceneObject> figure;
    Handle<RendererVisibility> visibility;
};

}  // namespace wf
