#pragma once

#include "framework/core/signal.h"

namespace wf {

/// A guest wants an account.
class CreateNewUserEvent : public Signal<> {};

class LoginProcessStartedEvent : public Signal<> {};
class LoginProcessFailedEvent : public Signal<> {};
class LoginProcessFinishedEvent : public Signal<> {};

class GetLikesFinishedEvent : public Signal<> {};
class GetLikesFailedEvent : public Signal<> {};

/// Ends the user state: every kind of login gets here.
class GetProfileFinishedEvent : public Signal<> {};
class GetProfileFailedEvent : public Signal<> {};

}  // namespace wf
