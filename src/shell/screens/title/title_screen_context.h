#pragma once

#include "framework/core/context.h"
#include "shell/screens/title/title_screen_signals.h"

namespace wf {

/// Shows the game's name over the area that the camera has reached, and asks for the terms to be accepted each time.
class TitleScreenContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
