#pragma once

#include <vector>

#include "framework/core/signal.h"
#include "online/user/user_records.h"

namespace wf {

/// A guest has asked, in the game, to register or log in.
class NewUserEvent : public Signal<> {};
/// The user state's answer to that wish: on to the register panel.
class CreateNewUserEvent : public Signal<> {};

class LoginProcessStartedEvent : public Signal<> {};
class LoginProcessFailedEvent : public Signal<> {};
class LoginProcessFinishedEvent : public Signal<> {};

class RegistrationProcessStartedEvent : public Signal<> {};
class RegistrationProcessFailedEvent : public Signal<> {};
class RegistrationProcessFinishedEvent : public Signal<> {};

class GetLikesFinishedEvent : public Signal<> {};
class GetLikesFailedEvent : public Signal<> {};

/// Ends the user state: every kind of login gets here.
class GetProfileFinishedEvent : public Signal<> {};
class GetProfileFailedEvent : public Signal<> {};

class GetHospitalsFinishedEvent : public Signal<std::vector<HospitalModel>> {};
class GetHospitalsFailedEvent : public Signal<> {};

/// The player has confirmed logging out.
class LogoutEvent : public Signal<> {};
class LogoutStartedEvent : public Signal<> {};
class LogoutFinishedEvent : public Signal<> {};

}  // namespace wf
