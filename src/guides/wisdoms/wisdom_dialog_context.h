#pragma once

#include "framework/core/context.h"

namespace wf {

/// One stretch of the pigeon's talk in its box. The exercise state adds it for each stretch; it removes itself once
/// the box has gone.
class WisdomDialogContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
