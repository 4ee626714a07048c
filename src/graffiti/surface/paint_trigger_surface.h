#pragma once

#include "engine/core/math.h"

namespace wf {

/// Paint that can be sampled.
class IPaintTriggerSurface {
public:
    virtual Vec2 GetPixelPosition(Vec3 worldPosition) const = 0;
    /// Opaque, and black where there is no paint; clear while the paint is not in memory.
    virtual Color GetColorAtPixel(Vec2 pixelPosition) = 0;

protected:
    ~IPaintTriggerSurface() = default;
};

}  // namespace wf
