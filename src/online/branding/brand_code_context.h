#pragma once

#include "framework/core/context.h"

namespace wf {

/// Takes a partner's code and unlocks what comes with it. It removes itself when done or cancelled.
class BrandCodeContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
