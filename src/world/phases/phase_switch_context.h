#pragma once

#include "framework/core/context.h"

namespace wf {

/// The list of phases. A pick starts the ride along the switch's transition; the idle state at its end asks for the
/// phase.
class PhaseSwitchContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
