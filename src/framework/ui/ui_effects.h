#pragma once

#include "engine/scene/component.h"

namespace wf {

class UIRotator : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Update() override;

    /// Degrees a second, counter-clockwise.
    float rotationSpeed = 0;
};

/// Turns a spinner, by default its own object, clockwise in twelfths.
class UILoaderRotator : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Update() override;

    Handle<SceneObject> spinner;
    float rotateTimeout = 0.1f;
    float rotateTime = 0;
};

}  // namespace wf
