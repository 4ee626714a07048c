#pragma once

#include "framework/core/context.h"
#include "shell/screens/pause/pause_signals.h"

namespace wf {

/// The pause menu: settings, sound, the account and the profile. The root routes to the screens that its buttons open.
class PauseContext : public Context {
    void SetBindings() override;

    void BindSettings();
    void BindAccount();
    void BindProfile();
};

}  // namespace wf
