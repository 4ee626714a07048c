#pragma once

#include "framework/core/command.h"

namespace wf {

class ICanvasUI;

/// Closes the path page's open category popup, and then ends the chain: the back key closes one layer at a time.
class AbortAfterClosingPathPopupCommand : public Command {
    Inject<Ref<ICanvasUI>> canvasRef{this, "canvasRef"};

    void Execute() override;
};

}  // namespace wf
