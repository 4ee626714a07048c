#pragma once

#include "framework/core/view.h"

namespace wf {

/// The roll has reached its end, or was skipped by two taps within a second.
class CreditsFinishedEvent : public Signal<> {};

class ICreditsUI : public virtual IView {};

}  // namespace wf
