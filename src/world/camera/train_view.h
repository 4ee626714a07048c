#pragma once

#include "framework/helpers/easing_helper.h"
#include "framework/ui/container_view.h"

namespace wf {

class CurvePath;

/// Carries its children along paths. A ride always finishes, in a later step than the one that began it, even when its
/// path is missing, empty or unloaded on the way.
class ITrain : public virtual IContainer {
public:
    virtual void SetPosition(Vec3 position) = 0;
    virtual void SetDirection(Vec3 direction) = 0;

    /// The whole path, forwards or backwards.
    virtual void MoveAlongPath(CurvePath* curvePath, bool moveForward, EasingType easingType,
                               Callback<> onFinishMoveAlongPath = {}) = 0;
    /// Between two progresses, in the time that a straight line between them would take.
    virtual void MoveAlongPath(CurvePath* curvePath, float start, float destination, EasingType easingType,
                               Callback<> onFinishMoveAlongPath = {}) = 0;

protected:
    ~ITrain() = default;
};

class TrainView : public ContainerView, public virtual ITrain {
public:
    void Describe(Fields& f) override;

    /// The child takes the train's own pose.
    void AddChild(SceneObject& child) override;
    void SetPosition(Vec3 position) override { Object().SetPosition(position); }
    void SetDirection(Vec3 direction) override { Object().SetRotation(LookRotation(direction)); }
    void MoveAlongPath(CurvePath* curvePath, bool moveForward, EasingType easingType, Callback<> onFinish) override;
    void MoveAlongPath(CurvePath* curvePath, float start, float destination, EasingType easingType,
                       Callback<> onFinish) override;

protected:
    void Place(Vec3 position, Vec3 direction);

    // After the ride's own callback.
    virtual void FinishFollowPath() {}
    virtual void FinishFromToOnPath() {}

private:
    struct Ride {
        Handle<CurvePath> Path;
        float Start;
        float Destination;
        float Metres;
        EasingType Easing;
    };

    Routine Travel(Ride ride, Callback<> onFinish, Callback<> afterwards);
    void PlaceOn(const CurvePath& path, float progress);

    /// Metres a second.
    float speed = 6;
};

}  // namespace wf
