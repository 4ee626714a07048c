#pragma once

#include "framework/core/context.h"

namespace wf {

/// The page after the shutter, a state of the phone: caption, stickers and the photo-hunt choice of the post being
/// made. The phone sends the post when the page's done signal comes.
class PhotoInfoContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
