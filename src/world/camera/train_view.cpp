/*
 * Carries the train's object along a curve over several frames. Both ways of starting a ride
 * measure it in metres and hand it to one shared routine, which turns the metres into a time,
 * places the object anew in each frame and ends on the exact destination. The caller's callback
 * fires after that, then the hook for that kind of ride.
 */
#include "world/camera/train_view.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "world/camera/curve_path.h"

namespace wf {

WF_COMPONENT(TrainView);

void TrainView::Describe(Fields& f) {
    ContainerView::Describe(f);
    f("speed", speed);
}

void TrainView::AddChild(SceneObject& child) {
    ContainerView::AddChild(child);
    child.SetLocalPosition(Vec3(0));
    child.SetLocalRotation(Quat());
}

void TrainView::MoveAlongPath(CurvePath* curvePath, bool moveForward, EasingType easingType, Callback<> onFinish) {
    const float start = moveForward ? 0 : 1;
    const float metres = curvePath ? curvePath->EstimatedPathLength() : 0;
    StartRoutine(Travel({curvePath, start, 1 - start, metres, easingType}, std::move(onFinish),
                        {this, &TrainView::FinishFollowPath}));
}

void TrainView::MoveAlongPath(CurvePath* curvePath, float start, float destination, EasingType easingType,
                              Callback<> onFinish) {
    const float metres = curvePath ? curvePath->DistanceBetween(start, destination) : 0;
    StartRoutine(Travel({curvePath, start, destination, metres, easingType}, std::move(onFinish),
                        {this, &TrainView::FinishFromToOnPath}));
}

// Metres over speed gives the length of the ride: 12 metres at speed 6 take 2 on the clock below.
// A speed of 0 or less gives 0, so the loop is skipped and the train jumps to its destination.
Routine TrainView::Travel(Ride ride, Callback<> onFinish, Callback<> afterwards) {
    if (!ride.Path || ride.Path->WaypointCount() == 0) {
        Log::Error("Path does not have any waypoints.");
        ride.Path = nullptr;
    }
    const float duration = speed > 0 ? ride.Metres / speed : 0;
    // The path is a handle and is tested again after each wait, because it may be unloaded while
    // the routine sleeps.
    for (float time = 0; ride.Path && time < duration;) {
        const float progress = Lerp(ride.Start, ride.Destination, EasingHelper::Ease(ride.Easing, time / duration));
        // The clock runs at the path's distance factor, so real time differs from `duration`
        // wherever that factor is not 1.
        time += Time::DeltaTime() * ride.Path->GetDistanceFactor(progress);
        PlaceOn(*ride.Path, progress);
        co_await WaitForEndOfFrame();
    }
    // The loop ends without having placed the train at time `duration`, so the end is set here.
    if (ride.Path) PlaceOn(*ride.Path, ride.Destination);
    // Even a ride without a path waits here, which keeps the callbacks out of the caller's own
    // step.
    co_await WaitForEndOfFrame();
    onFinish.Fire();
    afterwards.Fire();
}

void TrainView::PlaceOn(const CurvePath& path, float progress) {
    const CurvePath::Evaluation place = path.Evaluate(progress);
    Place(place.Position, place.Direction);
}

void TrainView::Place(Vec3 position, Vec3 direction) {
    SetPosition(position);
    SetDirection(direction);
}

}  // namespace wf
