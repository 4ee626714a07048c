#pragma once

#include "framework/core/command.h"

namespace wf {

class ICanvasUI;
class IGraffitiPromptUI;
struct TappedPointStatus;

/// Opens the prompt at the tapped point.
class InstantiateGraffitiPromptUICommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};

    void Execute() override;
};

class SetGraffitiPromptProcessingVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IGraffitiPromptUI>> graffitiPromptUIRef{this, "graffitiPromptUIRef"};

    void Execute(bool visible) override;
};

class AbortIfGraffitiPromptProcessingVisibleCommand : public Command {
    Inject<Ref<IGraffitiPromptUI>> graffitiPromptUIRef{this, "graffitiPromptUIRef"};

    void Execute() override;
};

}  // namespace wf
