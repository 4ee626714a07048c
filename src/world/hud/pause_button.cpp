/*
 * Connects the pause button's view with the commands that show, hide, enable or disable it. The
 * view enters itself in a `Ref` holder, and the commands find it there, so neither knows the
 * other's type.
 */
#include "world/hud/pause_button.h"

#include "framework/core/context.h"

namespace wf {
namespace {

class PauseButtonUIView : public GeneralButtonUIView<GamePauseButtonClickedEvent>, public IPauseButtonUI {
public:
    void Initialize() override {
        GeneralButtonUIView::Initialize();
        pauseButtonUIRef->Set(this);
    }

private:
    Inject<Ref<IPauseButtonUI>> pauseButtonUIRef{this, "pauseButtonUIRef"};
};

}  // namespace

WF_COMPONENT(PauseButtonUIView);

void BindPauseButton(Context& root) {
    root.Bind<GamePauseButtonClickedEvent>();
    root.Bind<ShowPauseButtonEvent>();
    root.Bind<HidePauseButtonEvent>();
    root.Bind<Ref<IPauseButtonUI>>();
}

// Needs a live button in the holder, as does the command below: the pointer is used without a
// check.
void SetPauseButtonVisibleCommand::Execute(bool visible, bool instant) {
    pauseButtonUIRef->Live()->SetVisible(visible, instant);
}

void SetPauseButtonEnabledCommand::Execute(bool enabled) {
    pauseButtonUIRef->Live()->SetEnabled(enabled);
}

}  // namespace wf
