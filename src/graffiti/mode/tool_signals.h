#pragma once

#include "framework/core/signal.h"

namespace wf {

class SprayButtonTappedEvent : public Signal<> {};
/// The spray button was held, or swiped up or down.
class SprayButtonHoldEvent : public Signal<> {};
class BrushesButtonTappedEvent : public Signal<> {};
class StencilsButtonTappedEvent : public Signal<> {};
class TagsButtonTappedEvent : public Signal<> {};
/// True zooms in.
class ZoomButtonTappedEvent : public Signal<bool> {};
/// From the back button of any drawer.
class GraffitiToolBackButtonTappedEvent : public Signal<> {};

}  // namespace wf
