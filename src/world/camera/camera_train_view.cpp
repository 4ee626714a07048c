/*
 * Stands between the current strafer and the camera's signals. Calls for strafing pass down to the
 * strafer, and its two callbacks come back up as placements of the train and as dispatched events.
 * `SetStrafer` ties the two together, so nothing arrives from a strafer before that call. `Update`
 * compares the progress with that of the frame before to tell standing still from moving.
 */
#include "world/camera/camera_train_view.h"

#include "world/camera/camera_signals.h"
#include "world/camera/strafer.h"

namespace wf {

WF_COMPONENT(CameraTrainView);

float CameraTrainView::StraferProgress() const {
    return strafer ? strafer->Progress() : 0;
}

void CameraTrainView::SetStraferProgress(float progress) {
    if (strafer) strafer->SetProgress(progress);
}

void CameraTrainView::SetStrafer(IStrafer* value) {
    // A glide that outlasted the ride would pull the train back to the area it left.
    if (strafer != value) StopStrafing(true);
    // Assigned only after the stop, because `StopStrafing` reaches the old strafer through this
    // field.
    strafer = value;
    if (!strafer) return;
    strafer->SetListeners({this, &CameraTrainView::OnStraferStateChanged}, {this, &CameraTrainView::OnStraferMoved});
}

void CameraTrainView::StartStrafing() {
    if (strafer) strafer->StartStrafe();
}

void CameraTrainView::Strafe(float delta) {
    if (strafer) strafer->Strafe(delta);
}

void CameraTrainView::StopStrafing(bool instant) {
    if (strafer) strafer->StopStrafe(instant);
}

bool CameraTrainView::ReachedStart() const {
    return !strafer || strafer->ReachedLeft();
}

bool CameraTrainView::ReachedEnd() const {
    return !strafer || strafer->ReachedRight();
}

void CameraTrainView::Update() {
    // A train that no context has taken, as in the content check, has nobody to tell.
    if (!cameraUpdateTutorialArrows) return;
    cameraUpdateTutorialArrows->Dispatch(StraferProgress(), currentState);
    // With the progress held at 0.4, the first frame differs, the second dispatches, the third
    // clears the flag and the fourth dispatches again. The initial -1 lies outside 0..1, so the
    // first frame never counts as still.
    updateEndEvent = StraferProgress() == prefStraferProgress && !updateEndEvent;
    if (updateEndEvent) cameraStrafedEndEvent->Dispatch();
    prefStraferProgress = StraferProgress();
}

void CameraTrainView::FinishFollowPath() {
    cameraFinishFollowPathEvent->Dispatch();
}

void CameraTrainView::FinishFromToOnPath() {
    cameraFinishFromToOnPathEvent->Dispatch();
}

void CameraTrainView::OnStraferStateChanged(StraferState state) {
    currentState = state;
    cameraReachedStrafeEdgeEvent->Dispatch(state);
}

void CameraTrainView::OnStraferMoved(Vec3 position, Vec3 direction) {
    // Placed before the dispatch, so that listeners read the new position.
    Place(position, direction);
    cameraStrafedEvent->Dispatch();
}

}  // namespace wf
