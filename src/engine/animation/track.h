#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace wf {

class SceneObject;

/// Values in time order, as text until the type of what they drive is known. In content: "0: 1 1 1; 0.5: 2 2 1".
struct Keyframes {
    struct Key {
        float Time;
        std::string Value;
    };
    std::vector<Key> Keys;
};

WF_DECLARE_CODEC(Keyframes);

/// `Smooth` eases at the ends and wherever the value turns back. Only numbers, vectors and colours can do other than
/// step.
WF_ENUM(Interpolation, Smooth, Linear, Step);

/// One property of one object over the time of a clip.
struct Track {
    /// Gives the property its value at a time, mixed by a weight with the value it has. Safe once the target is gone.
    using Driver = std::function<void(float time, float weight)>;

    /// The animator's own object when empty.
    Handle<SceneObject> Target;
    /// The local "position", "rotation" (Euler angles) or "scale", "active", or "Component.field", where "enabled"
    /// counts as a field.
    std::string Property;
    Keyframes Frames;
    Interpolation Mode = Interpolation::Smooth;

    void Describe(Fields& f);

    /// Logs and gives no driver when the property does not exist or the keys do not suit it.
    Driver Bind(SceneObject& animatorObject) const;
};

}  // namespace wf
