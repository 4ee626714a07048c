#pragma once

#include "framework/core/context.h"
#include "online/user/user_signals.h"

namespace wf {

void BindUser(Context& root);

/// Finds out who is playing. It ends with `GetProfileFinishedEvent`.
class UserContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
