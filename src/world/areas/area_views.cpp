/*
 * Answers for blocks and areas out of fields set by content and the objects below them. A block
 * searches its children at each call, while an area joins the shared list of areas in Initialize,
 * where it can then be looked up by id. Areas also announce changes to their obstructions by
 * signal, and hand the camera's pan multiplier to their strafer as they update.
 */
#include "world/areas/area_views.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "framework/helpers/object_id.h"
#include "world/areas/actor.h"
#include "world/areas/area_transition.h"
#include "world/camera/camera_status.h"
#include "world/camera/strafer.h"

namespace wf {

WF_COMPONENT(BlockView);
WF_COMPONENT(AreaGroupView);
WF_COMPONENT(AreaView);

void BlockView::Describe(Fields& f) {
    f("startArea", startArea);
    f("openingArea", openingArea);
}

void BlockView::Awake() {
    if (!startArea) Log::Warning("Start area is null in {}", Object().Name());
}

std::vector<IArea*> BlockView::Areas() const {
    // Nothing is kept between calls, so the list matches the objects of the moment, at the price
    // of a walk through them.
    return Object().GetComponentsInChildren<IArea>(Inactive::Include);
}

std::vector<IAreaGroup*> BlockView::AreaGroups() const {
    return Object().GetComponentsInChildren<IAreaGroup>(Inactive::Include);
}

std::vector<IActor*> BlockView::Actors() const {
    return Object().GetComponentsInChildren<IActor>(Inactive::Include);
}

void AreaView::Describe(Fields& f) {
    f("areaName", areaName);
    f("zoomDistance", zoomDistance);
    f("leftTransition", leftTransition);
    f("isLeftTransitionObstructed", isLeftTransitionObstructed);
    f("rightTransition", rightTransition);
    f("isRightTransitionObstructed", isRightTransitionObstructed);
    f("strafeEnabled", strafeEnabled);
    f("verticalPanMin", verticalPanMin);
    f("verticalPanMax", verticalPanMax);
    f("systemDialogKey", systemDialogKey);
    f("moodEffect", moodEffect);
    f("isCinematic", isCinematic);
    f("hasCredits", hasCredits);
    f("hasTitleScreen", hasTitleScreen);
    f("autoTalkToGuardian", autoTalkToGuardian);
    f("preventSceneVisit", preventSceneVisit);
    f("autoSwitchToBlock", autoSwitchToBlock);
    f("autoSwitchToPhase", autoSwitchToPhase);
    f("autoSwitchIsToCinematic", autoSwitchIsToCinematic);
    f("autoTransition", autoTransition);
    f("autoSwitchDelay", autoSwitchDelay);
    f("startProgress", startProgress);
}

void AreaView::OnLoaded() {
    // Looked up once and kept. An area without a Strafer leaves this empty, so GetStrafer gives
    // null and Update skips it.
    strafer = GetComponent<Strafer>();
}

void AreaView::Initialize() {
    // Only a warning: the area joins the list all the same, so users of AreaGroup have to expect
    // null.
    if (!AreaGroup()) Log::Warning("Area is not a child of an AreaGroup");
    Join(areaRefs, this);
}

std::string AreaView::Id() const {
    const auto objectId = GetComponent<ObjectId>();
    return objectId ? objectId->Id() : "";
}

Ptr<IStrafer> AreaView::GetStrafer() const {
    return strafer.Get();
}

void AreaView::SetLeftTransitionObstructed(bool isObstructed) {
    // Stored before the dispatch, so a listener that asks IsLeftOpen gets the new answer.
    isLeftTransitionObstructed = isObstructed;
    obstructionChangedEvent->Dispatch();
}

void AreaView::SetRightTransitionObstructed(bool isObstructed) {
    isRightTransitionObstructed = isObstructed;
    obstructionChangedEvent->Dispatch();
}

// Zooming in slows strafing, in every area alike.
void AreaView::Update() {
    // Passed on at every update, so the strafer keeps up while the zoom changes.
    if (strafer && cameraStatus) strafer->SetMultiplier(cameraStatus->PanMultiplier());
}

}  // namespace wf
