#pragma once

#include <memory>

#include "engine/core/math.h"
#include "framework/ui/ui_view.h"

namespace wf {

class Texture;

/// The take-photo screen inside the phone: the live picture of the phone's camera, the shutter, the filter and roll
/// buttons and the zoom bar.
class ITakePhotoUI : public virtual IUIView {
public:
    /// The picture as framed now: 512 by 512, opaque.
    virtual std::shared_ptr<Texture> TakePhoto() = 0;
    /// Shows or hides the photo-hunt indicator when that changes.
    virtual void SetPhotoHuntIndicatorVisible(bool visible) = 0;
    /// Places the indicator over the picture, and shows it only for a place in front of the camera. Nothing while
    /// the indicator is off.
    virtual void SetPhotoHuntIndicatorPosition(Vec3 worldPosition) = 0;
    /// One step of a drag, in screen pixels.
    virtual void LookAround(Vec2 inputDelta) = 0;
    /// Pixels that the fingers moved apart.
    virtual void Zoom(float deltaPinch) = 0;
    /// Degrees that the fingers turned, anticlockwise: every whole step of the turn buttons' angle rolls the picture by
    /// one step, the way the fingers turn.
    virtual void Twist(float degrees) = 0;

protected:
    ~ITakePhotoUI() = default;
};

}  // namespace wf
