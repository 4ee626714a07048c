#pragma once

#include "framework/core/signal.h"

namespace wf {

class GraffitiPromptPoppedInEvent : public Signal<> {};
/// The paint button was pressed.
class GraffitiPromptRequestConfirmEvent : public Signal<> {};

// The two ways out, which the root answers.
class GraffitiPromptConfirmedEvent : public Signal<> {};
class GraffitiPromptCanceledEvent : public Signal<> {};

}  // namespace wf
