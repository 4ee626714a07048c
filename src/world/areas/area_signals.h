#pragma once

#include <string>

#include "framework/core/signal.h"

namespace wf {

class AreaTransition;
class CurvePath;

class AreaGroupEnteredEvent : public Signal<> {};
class AreaGroupExitedEvent : public Signal<> {};
class AreaTransitionObstructionChangedEvent : public Signal<> {};

/// Carries the block's name.
class RequestBlockSwitchEvent : public Signal<std::string> {};
class RequestMoveToAdjacentAreaEvent : public Signal<Handle<AreaTransition>> {};

struct MoveToAreaRequest {
    Handle<wf::AreaTransition> AreaTransition;
    /// First ride `CurvePath`, the current area's, from `StartProgress` to where the transition attaches.
    bool StrafeAlongPath = false;
    Handle<wf::CurvePath> CurvePath;
    float StartProgress = 0;
    float EndProgress = 0;
};

class MoveToAreaRequestEvent : public Signal<MoveToAreaRequest> {
public:
    using Parameters = MoveToAreaRequest;
};

}  // namespace wf
