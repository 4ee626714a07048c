/*
 * Decides once whether a pigeon appears, creates its figure, and reports sightings and taps
 * through the injected signals. Initialize joins the view to the shared pigeon list, listens for
 * taps and starts a check that runs once a second; all of this is skipped for a pigeon that is not
 * present. Lighting, cooing and flight are passed on to the WisdomVisual, and without one those
 * calls do nothing.
 */
#include "guides/wisdoms/wisdom_view.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "gamedata/save/game_state_model.h"
#include "guides/wisdoms/wisdom_visual.h"
#include "world/areas/area.h"

namespace wf {

WF_COMPONENT(WisdomView);

namespace {

constexpr float kViewCheckSeconds = 1;
constexpr float kViewBoxSize = 1;

}  // namespace

void WisdomView::Describe(Fields& f) {
    f("parentAreaViewReference", parentAreaViewReference);
    f("hasSecondParentArea", hasSecondParentArea);
    f("secondaryParentAreaViewReference", secondaryParentAreaViewReference);
    f("wisdomKey", wisdomKey);
}

void WisdomView::Initialize() {
    const GameStateModel& gameState = *gameStateModelRef->Get();
    // Whether it appears is settled when it first starts: a view that moves to another context starts again, but a
    // park visit marked in between does not bring it out.
    if (!isDecided) {
        isDecided = true;
        isPresent = std::ranges::find(gameState.VisitedBlocks, APPEAR_IN_BLOCK) != gameState.VisitedBlocks.end();
        if (isPresent) {
            Log::Info("Spawning a Pigeon!");
            CreateVisual();
        }
    }
    if (!isPresent) return;

    // From here on the area commands can find this pigeon; one that is not present never joins the
    // list.
    Join(wisdomRefs, this);
    Listen(Gestures::Events().SimpleTap, this, &WisdomView::OnSimpleTap);
    // Restores the found look from the save, so the figure must have been created by now.
    if (std::ranges::find(gameState.DiscoveredWisdomKeys, wisdomKey) != gameState.DiscoveredWisdomKeys.end()) {
        SetDiscovered();
    }
    // A sighting reported to a state that has since gone counts for nothing.
    hasBeenSeen = false;
    // Initialize can run again, and without this stop a second loop would check the view alongside
    // the first.
    viewCheck.Stop();
    viewCheck = StartRoutine(CheckViewEverySecond());
}

void WisdomView::CreateVisual() {
    const Ptr<SceneObject> figure = Instantiate(PREFAB_PATH, &Object());
    if (!figure) {
        Log::Error("{} has no figure, as '{}' cannot be found.", Object().HierarchyPath(), PREFAB_PATH);
        return;
    }
    // Puts the figure exactly on the view's own spot, whatever offset the template carries.
    figure->SetLocalPosition(Vec3(0));
    wisdomVisual = figure->GetComponent<WisdomVisual>();
    if (!wisdomVisual) Log::Error("'{}' has no WisdomVisual.", PREFAB_PATH);
}

Ptr<WisdomVisual> WisdomView::Visual() const {
    return wisdomVisual.Get();
}

bool WisdomView::IsInArea(const IArea* area) const {
    // Each reference keeps its area once found; one that is not loaded yet is looked for again next time.
    if (!area) return false;
    if (parentAreaViewReference.Find(Object(), false).Get() == area) return true;
    return hasSecondParentArea && secondaryParentAreaViewReference.Find(Object(), false).Get() == area;
}

void WisdomView::SetExerciseAvailable(bool available) {
    // Without a figure the flag keeps its earlier value, which is true from the start.
    if (wisdomVisual) exerciseAvailable = available;
}

void WisdomView::Open() {
    if (wisdomVisual) wisdomVisual->Open();
}

void WisdomView::Close() {
    if (wisdomVisual) wisdomVisual->Close();
}

void WisdomView::GrabAttention() {
    if (wisdomVisual) wisdomVisual->Coo();
}

void WisdomView::SetDiscovered() {
    if (wisdomVisual) wisdomVisual->SetDiscovered();
}

void WisdomView::FlyUp() {
    if (wisdomVisual) wisdomVisual->FlyUp();
}

void WisdomView::FlyDown() {
    if (wisdomVisual) wisdomVisual->FlyDown();
}

Ptr<SceneObject> WisdomView::GetLookAtLocation() const {
    if (!wisdomVisual) return nullptr;
    return &wisdomVisual->LookAtLocation();
}

void WisdomView::OnSimpleTap(Gesture gesture) {
    // Every simple tap arrives here, so one that hits nothing or an object outside the figure's
    // hierarchy is dropped.
    if (!wisdomVisual || !gesture.PickedObject || !gesture.PickedObject->IsWithin(wisdomVisual->Object())) return;
    wisdomTappedEvent->Dispatch(Handle<IWisdom>(this));
}

// The wait comes first, so the earliest report is a second after the start. A pigeon that enters
// and leaves the view between two checks goes unnoticed.
Routine WisdomView::CheckViewEverySecond() {
    while (true) {
        co_await WaitForSeconds(kViewCheckSeconds);
        CheckView();
    }
}

// Turns the in-view state into one signal per entry: in, in, out, in at four successive checks
// dispatches at the first and the fourth. Without a main camera the last state is kept.
void WisdomView::CheckView() {
    const Ptr<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 centre = Object().Position();
    const Vec3 half(kViewBoxSize / 2);
    // The box has a side of 1, so it reaches 0.5 each way from the view's own position. The
    // figure's flight does not move it, and objects standing in front are not considered.
    const bool inView = camera->GetFrustum().Intersects(Bounds{centre - half, centre + half});
    if (!inView) {
        hasBeenSeen = false;
    } else if (!hasBeenSeen) {
        hasBeenSeen = true;
        wisdomEnteredViewEvent->Dispatch(Handle<IWisdom>(this));
    }
}

}  // namespace wf
