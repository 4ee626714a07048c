#pragma once

#include "framework/helpers/condition.h"

namespace wf {

class ICamera;

/// The player has panned for longer than `minDuration` seconds since the zoom last changed.
class PanCameraCondition : public Condition {
public:
    void Describe(Fields& f) override;
    bool Check() override;

private:
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    float minDuration = 1;
};

}  // namespace wf
