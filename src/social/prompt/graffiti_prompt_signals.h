#pragma once

#include <string>

#include "engine/core/handle.h"
#include "framework/core/signal.h"

namespace wf {

class IWall;

class GraffitiPromptPoppedInEvent : public Signal<> {};
/// The paint button was pressed.
class GraffitiPromptRequestConfirmEvent : public Signal<> {};

// The ways out, which the root answers.
class GraffitiPromptConfirmedEvent : public Signal<> {};
class GraffitiPromptCanceledEvent : public Signal<> {};
/// The newly created session's panel was closed without painting.
class GraffitiPromptNewlyCreatedDoneEvent : public Signal<> {};

// A shared wall's session: the button that opens its options, and the options.
class GraffitiPromptRequestNewSessionEvent : public Signal<> {};
class GraffitiPromptRequestCreateNewEvent : public Signal<Handle<IWall>> {};
class GraffitiPromptRequestJoinEvent : public Signal<Handle<IWall>> {};
class GraffitiPromptCreateNewSessionEvent : public Signal<Handle<IWall>> {};
/// The code as it was typed.
class GraffitiPromptJoinEvent : public Signal<Handle<IWall>, std::string> {};
class GraffitiPromptCreateNewSessionCancelledEvent : public Signal<> {};
class GraffitiPromptShareEvent : public Signal<Handle<IWall>> {};
class GraffitiPromptShareDoneEvent : public Signal<> {};

}  // namespace wf
