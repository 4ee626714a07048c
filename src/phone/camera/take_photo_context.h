#pragma once

#include "framework/core/context.h"

namespace wf {

/// The phone's camera: its screen fills the phone, the player frames the city from where they stand and takes the
/// picture into the post being made. The phone leads in from the feed's post button and on to the photo's details.
class TakePhotoContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
