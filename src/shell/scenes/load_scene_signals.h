#pragma once

#include "framework/core/signal.h"

namespace wf {

/// The curtain hides everything.
class LoadSceneUIPopupDoneEvent : public Signal<> {};
/// The curtain is gone.
class LoadSceneUIPopoutDoneEvent : public Signal<> {};

}  // namespace wf
