#pragma once

#include "engine/scene/component.h"

namespace wf {

/// Turns its object about its own axes at steady speeds, in degrees a second.
class RotateMe : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Update() override;

    bool axisX = false;
    bool axisY = true;
    bool axisZ = false;
    Vec3 rotationSpeed{25};
};

}  // namespace wf
