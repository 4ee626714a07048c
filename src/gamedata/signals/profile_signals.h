#pragma once

#include "framework/core/signal.h"

namespace wf {

/// From the pause menu or the journal's path page.
class ChangeNicknameClickedEvent : public Signal<> {};

}  // namespace wf
