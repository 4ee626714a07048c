#pragma once

#include "framework/core/context.h"

namespace wf {

/// The messaging app, a state of the root: the contacts, a conversation, and the rewards its messages carry.
class MessagingContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
