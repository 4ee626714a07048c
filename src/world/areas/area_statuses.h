#pragma once

#include <string>

#include "world/areas/area.h"
#include "world/areas/area_signals.h"

namespace wf {

/// Where the player is. The areas read as empty once their scene is unloaded.
struct BlockStatus {
    std::string Block;
    Handle<IArea> CurrentArea;
    Handle<IArea> PreviousArea;
    /// Set when a load has completed and cleared when an unload has.
    std::string LoadedLogicSceneName;
    std::string LoadedVisualSceneName;
    bool GiveXPForVisitingNewBlock = false;
    /// The next loading curtain appears at once.
    bool OverrideFadeOutWhenSwitching = false;
};

/// The latest request to move.
struct TransitionStatus : MoveToAreaRequestEvent::Parameters {};

struct BlockToLoadArrivalAreaStatus {
    /// The area to arrive at after the next scene load; empty for the saved one.
    std::string Id;
};

}  // namespace wf
