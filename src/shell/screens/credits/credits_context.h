#pragma once

#include "framework/core/context.h"
#include "shell/screens/credits/credits_ui.h"

namespace wf {

/// Rolls the credits over the area that the camera has reached.
class CreditsContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
