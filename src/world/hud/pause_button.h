/*
 * Declares the pause button's signals, its interface and the commands that act on it through the
 * holder that `BindPauseButton` binds.
 */
#pragma once

#include "framework/core/command.h"
#include "framework/ui/general_button.h"

namespace wf {

class GamePauseButtonClickedEvent : public Signal<> {};
/// Both take effect at once, without an animation.
class ShowPauseButtonEvent : public Signal<> {};
class HidePauseButtonEvent : public Signal<> {};

class IPauseButtonUI : public virtual IGeneralButtonUI {};

void BindPauseButton(Context& root);

// The payload is `visible`, then `instant`; both are bool, so swapped arguments would still
// compile.
class SetPauseButtonVisibleCommand : public CommandWith<bool, bool> {
    Inject<Ref<IPauseButtonUI>> pauseButtonUIRef{this, "pauseButtonUIRef"};

    void Execute(bool visible, bool instant) override;
};

class SetPauseButtonEnabledCommand : public CommandWith<bool> {
    Inject<Ref<IPauseButtonUI>> pauseButtonUIRef{this, "pauseButtonUIRef"};

    void Execute(bool enabled) override;
};

}  // namespace wf
