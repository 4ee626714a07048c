#pragma once

#include "framework/core/context.h"

namespace wf {

class LogoPrerollFinishedEvent : public Signal<> {};

/// Shows the logos of a branded edition before the login, one after the other. Without any it finishes at once.
class LogoPrerollContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
