#pragma once

#include "framework/core/context.h"

namespace wf {

/// The opened inventory: the owned items' buttons stand beside the backpack, with their badges, and the XP bar is
/// shown. The root leads in from exploring and back out.
class InventoryContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
