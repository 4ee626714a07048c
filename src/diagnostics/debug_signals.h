#pragma once

#include <string>

#include "framework/core/signal.h"

// What the debug view asks of the root. The root answers in every build; only debug builds dispatch them.
namespace wf {

/// Where a jump of the debug panel leads.
struct DebugBlockAndPhase {
    std::string Block;
    std::string Phase;
};

/// With the phase's name, such as "Disruption".
class GoToPhaseDebugInputEvent : public Signal<std::string> {};
/// With the block's name, such as "Park".
class GoToBlockDebugInputEvent : public Signal<std::string> {};
class GoToBlockAndPhaseDebugInputEvent : public Signal<DebugBlockAndPhase> {};
class FindNextPageDebugInputEvent : public Signal<> {};
class CollectAllPagesDebugInputEvent : public Signal<> {};
class LoseAllPagesDebugInputEvent : public Signal<> {};

}  // namespace wf
