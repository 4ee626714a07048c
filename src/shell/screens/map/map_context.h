#pragma once

#include "framework/core/context.h"

namespace wf {

/// The city map. Its window dispatches this state's own signals, which the root answers by leaving it.
class MapContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
