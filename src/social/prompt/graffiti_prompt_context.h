#pragma once

#include "framework/core/context.h"

namespace wf {

/// Asks, after a tap on a wall, whether to paint it.
class GraffitiPromptContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
