#pragma once

#include "framework/core/context.h"
#include "shell/screens/file_expansion/file_expansion_signals.h"

namespace wf {

/// The first state: waits until all content is on the device, which a build that is not split knows at once.
class FileExpansionContext : public Context {
    void SetBindings() override;
};

void BindFileExpansion(Context& root);

}  // namespace wf
