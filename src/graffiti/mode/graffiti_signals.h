#pragma once

#include "framework/core/signal.h"

namespace wf {

class UndoButtonTappedEvent : public Signal<> {};
/// Asks to store the paint and leave; the back key sends it too.
class CloseGraffitiButtonTappedEvent : public Signal<> {};
/// The paint is stored and the mode can be left.
class GraffitiCanceledEvent : public Signal<> {};

}  // namespace wf
