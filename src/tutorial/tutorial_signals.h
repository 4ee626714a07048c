#pragma once

#include <string>

#include "framework/core/signal.h"

namespace wf {

/// A tutorial has been made current.
class StartUITutorialEvent : public Signal<> {};
/// The current tutorial has moved on to its next step.
class UpdateUITutorialEvent : public Signal<> {};
/// True when the player did what the step asked, false when they only pressed its next button.
class FinishedUITutorialStepEvent : public Signal<bool> {};
/// With the tutorial's name.
class FinishedUITutorialEvent : public Signal<std::string> {};

}  // namespace wf
