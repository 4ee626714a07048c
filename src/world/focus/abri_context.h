#pragma once

#include "framework/core/context.h"

namespace wf {

/// A billboard shelter looked at closely: the camera flies in front of its poster, and once there the picture is laid
/// over the screen. It ends in `ExitAbriFocusEvent`.
class AbriContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
