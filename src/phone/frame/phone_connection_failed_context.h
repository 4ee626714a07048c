#pragma once

#include "framework/core/context.h"

namespace wf {

/// The page shown when a post could not be sent. Its retry leads back to the post, which the phone still holds.
class PhoneConnectionFailedContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
