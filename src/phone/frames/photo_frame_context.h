#pragma once

#include "framework/core/context.h"

namespace wf {

/// A photo frame of the hall looked at closely: the camera flies in front of it, and once there its caption and author
/// are shown. It ends in `ClosePhotoFrameInfoTappedEvent`.
class PhotoFrameContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
