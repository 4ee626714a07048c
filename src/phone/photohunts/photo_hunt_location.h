#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace wf {

/// A marked spot in the city that a hunt may ask the player to photograph. It goes on the object of the spot's one
/// renderer, which tells it whether any camera sees it.
class PhotoHuntLocation : public Component {
public:
    void Describe(Fields& f) override;

    int Id() const { return id; }
    float MaxDistance() const { return maxDistance; }
    Vec3 Position() const;

    /// Belongs to the hunt that counts now, which still waits for its photo.
    bool LocationEnabled = false;

    bool IsVisible() const { return visible; }
    bool IsInRange() const { return inRange; }
    /// Closer than `maxDistance`; kept for `InPicture`.
    bool InRangeOf(const SceneObject& target);
    /// Seen by a camera and in range by the last test.
    bool InPicture() const { return visible && inRange; }

    void OnBecameVisible() override { visible = true; }
    void OnBecameInvisible() override { visible = false; }

private:
    int id = 0;
    float maxDistance = 20;
    bool visible = false;
    bool inRange = false;
};

/// The enabled location while the phone's camera is used, or none.
struct PhotoHuntLocationStatus {
    Handle<PhotoHuntLocation> ActiveLocation;
};

}  // namespace wf
