#pragma once

#include "engine/core/math.h"
#include "framework/core/signal.h"

namespace wf {

/// From the colour drawer, and with the saved colour when graffiti mode opens.
class ColorTappedEvent : public Signal<Color> {};
/// From a swatch whose colour is still padlocked.
class LockedColorTappedEvent : public Signal<> {};
class RecentColorTappedEvent : public Signal<Color> {};
class ClearRecentColorsTappedEvent : public Signal<> {};
class GameStateRecentColorsUpdatedEvent : public Signal<> {};
/// With an index into the brush library: from the brush drawer, and the saved one when graffiti mode opens.
class BrushSizeTappedEvent : public Signal<int> {};

}  // namespace wf
