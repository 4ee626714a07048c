/*
 * Carries the pause menu's clicks out of its view, so that the view need not know what answers
 * them. The cloud switch alone sends a value with its click.
 */
#pragma once

#include "framework/core/signal.h"
#include "gamedata/signals/profile_signals.h"

namespace wf {

class ContinueButtonClickedEvent : public Signal<> {};

class LoginButtonClickedEvent : public Signal<> {};
class LogoutButtonClickedEvent : public Signal<> {};
class PopupLogoutOkClickedEvent : public Signal<> {};
class PopupLogoutNoClickedEvent : public Signal<> {};

class ChangeDOBClickedEvent : public Signal<> {};
class ChangeStudyCodeClickedEvent : public Signal<> {};
class ChangeHospitalClickedEvent : public Signal<> {};
class CheckBrandCodeButtonClickedEvent : public Signal<> {};

class ManualSyncClickedEvent : public Signal<> {};
/// With the value that the player asks for. The switch itself has not moved.
class ToggleCloudSyncClickedEvent : public Signal<bool> {};
// On and off are separate signals, so neither needs a value: the type already tells the choice.
class ToggleSubmitUsageStatOnClickedEvent : public Signal<> {};
class ToggleSubmitUsageStatOffClickedEvent : public Signal<> {};

}  // namespace wf
