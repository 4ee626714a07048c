#pragma once

#include "engine/core/enum.h"

namespace wf {

// Which answer of a guard's question ends the chain, or makes a condition hold.
WF_ENUM(CommandCondition, IsAvailable, IsUnavailable, IsTrue, IsFalse);

/// For a question about presence. `IsTrue` and `IsFalse` never match.
constexpr bool MatchesPresence(CommandCondition condition, bool isAvailable) {
    return condition == (isAvailable ? CommandCondition::IsAvailable : CommandCondition::IsUnavailable);
}

/// For a yes-or-no question. `IsAvailable` and `IsUnavailable` never match.
constexpr bool MatchesTruth(CommandCondition condition, bool isTrue) {
    return condition == (isTrue ? CommandCondition::IsTrue : CommandCondition::IsFalse);
}

}  // namespace wf
