/*
 * Scene components through which a block, its area groups and its areas present themselves to the
 * game as interfaces. On `Initialize` a `BlockView` puts itself in a holder for one block, while
 * each `AreaGroupView` joins a shared list. Getters hand out the stored settings, and links to
 * other objects are kept as handles that are resolved on each call. Outside callers can change
 * three values of an area: its two obstruction flags and whether it talks to the guardian by
 * itself.
 */
#pragma once

#include "world/areas/area.h"
#include "world/areas/area_signals.h"

// A logic scene holds one `BlockView`, its `AreaGroupView`s below it, and their `AreaView`s below those.
namespace wf {

// A forward declaration is enough for the handle in `AreaView`. Turning it into an `IStrafer`
// needs the complete class, so `GetStrafer` cannot be defined inline here.
class Strafer;
struct CameraStatus;

class BlockView : public View, public IBlock {
public:
    void Describe(Fields& f) override;
    void Initialize() override { blockRef->Set(this); }

    Ptr<IArea> StartArea() const override { return startArea.Get(); }
    // Falls back to the start area while no opening area is set, so the result is null only if
    // neither handle resolves.
    Ptr<IArea> OpeningArea() const override { return openingArea ? openingArea.Get() : startArea.Get(); }
    // The three lists are returned by value: the caller owns the vector, but not the objects its
    // raw pointers lead to.
    std::vector<IArea*> Areas() const override;
    std::vector<IAreaGroup*> AreaGroups() const override;
    std::vector<IActor*> Actors() const override;

private:
    void Awake() override;

    Inject<Ref<IBlock>> blockRef{this, "blockRef"};

    Handle<IArea> startArea;
    Handle<IArea> openingArea;
};

// Areas find their group by searching the hierarchy for `IAreaGroup`, so moving an area under
// another group object changes its group.
class AreaGroupView : public View, public IAreaGroup {
public:
    void Describe(Fields& f) override { f("nameKey", nameKey); }
    void Initialize() override { Join(areaGroupRefs, this); }

    const std::string& NameKey() const override { return nameKey; }

private:
    Inject<Refs<IAreaGroup>> areaGroupRefs{this, "areaGroupRefs"};

    std::string nameKey;
};

/// Its object also carries an `ObjectId` and a `Strafer`.
class AreaView : public View, public IArea {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    // Returned by value because the result may be made from the literal. An unnamed area yields
    // the placeholder, so callers cannot detect one by testing for an empty string.
    std::string Name() const override { return areaName.empty() ? "(no name)" : areaName; }
    std::string Id() const override;
    // Searched for on each call and not stored, so the answer follows the hierarchy as it is now.
    Ptr<IAreaGroup> AreaGroup() const override { return Object().GetComponentInParent<IAreaGroup>(); }

    Ptr<IStrafer> GetStrafer() const override;
    bool StrafeEnabled() const override { return strafeEnabled; }
    float StartProgress() const override { return startProgress; }
    float ZoomDistance() const override { return zoomDistance; }
    float VerticalPanMin() const override { return verticalPanMin; }
    float VerticalPanMax() const override { return verticalPanMax; }

    Ptr<AreaTransition> LeftTransition() const override { return leftTransition.Get(); }
    Ptr<AreaTransition> RightTransition() const override { return rightTransition.Get(); }
    bool IsLeftTransitionObstructed() const override { return isLeftTransitionObstructed; }
    bool IsRightTransitionObstructed() const override { return isRightTransitionObstructed; }
    void SetLeftTransitionObstructed(bool isObstructed) override;
    void SetRightTransitionObstructed(bool isObstructed) override;

    const std::string& SystemDialogKey() const override { return systemDialogKey; }
    bool HasCredits() const override { return hasCredits; }
    bool HasTitleScreen() const override { return hasTitleScreen; }
    bool AutoTalkToGuardian() const override { return autoTalkToGuardian; }
    // A plain write that raises no signal; whoever depends on the flag has to read it again.
    void SetAutoTalkToGuardian(bool autoTalk) override { autoTalkToGuardian = autoTalk; }

    const std::string& AutoSwitchToBlock() const override { return autoSwitchToBlock; }
    const std::string& AutoSwitchToPhase() const override { return autoSwitchToPhase; }
    bool AutoSwitchIsToCinematic() const override { return autoSwitchIsToCinematic; }
    Ptr<AreaTransition> AutoTransition() const override { return autoTransition.Get(); }
    float AutoSwitchDelay() const override { return autoSwitchDelay; }

    const Asset<Template>& MoodEffect() const override { return moodEffect; }
    bool IsCinematic() const override { return isCinematic; }
    bool PreventSceneVisit() const override { return preventSceneVisit; }

private:
    void OnLoaded() override;
    void Update() override;

    Inject<Refs<IArea>> areaRefs{this, "areaRefs"};
    Inject<AreaTransitionObstructionChangedEvent> obstructionChangedEvent{this, "obstructionChangedEvent"};
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};

    std::string areaName;
    float zoomDistance = 0;
    Handle<AreaTransition> leftTransition;
    bool isLeftTransitionObstructed = false;
    Handle<AreaTransition> rightTransition;
    bool isRightTransitionObstructed = false;
    bool strafeEnabled = true;
    // `UpdateCameraZoomValuesCommand` copies both pan limits and `zoomDistance` to `CameraStatus`,
    // so a change here has no effect there until that command runs again.
    float verticalPanMin = 0;
    float verticalPanMax = 1;
    std::string systemDialogKey;
    Asset<Template> moodEffect;
    bool isCinematic = false;
    bool hasCredits = false;
    bool hasTitleScreen = false;
    bool autoTalkToGuardian = false;
    bool preventSceneVisit = false;
    std::string autoSwitchToBlock;
    std::string autoSwitchToPhase;
    bool autoSwitchIsToCinematic = false;
    Handle<AreaTransition> autoTransition;
    float autoSwitchDelay = 0;
    float startProgress = 0;

    Handle<Strafer> strafer;
};

}  // namespace wf
