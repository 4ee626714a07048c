#pragma once

#include "framework/core/signal.h"

namespace wf {

/// The logic scene of the game state's block and phase is loaded, and its views belong to the state that loaded it.
class SceneLoadedEvent : public Signal<> {};
/// A scene that the game state names does not exist.
class LoadSceneFailedEvent : public Signal<> {};

}  // namespace wf
