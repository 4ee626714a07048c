#pragma once

#include "framework/core/signal.h"
#include "world/entrances/area_entrance.h"

namespace wf {

class UndoButtonTappedEvent : public Signal<> {};
/// Asks to store the paint and leave; the back key sends it too.
class CloseGraffitiButtonTappedEvent : public Signal<> {};
/// A request to close was accepted. The work has a signal of its own because a repeated request, which is turned away,
/// would otherwise abort the chain that is still waiting.
class GraffitiClosingEvent : public Signal<> {};
/// The same for a tap on a way out of the area, which it names.
class GraffitiLeavingByEntranceEvent : public Signal<Handle<IAreaEntrance>> {};
/// The paint is stored and the mode can be left.
class GraffitiCanceledEvent : public Signal<> {};

}  // namespace wf
