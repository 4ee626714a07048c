#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

/// Process-wide flags. All but the last two are in the key-value store and outlast a restart.
namespace wf::SessionInfo {

inline constexpr std::string_view GUEST_USERNAME = "_guest_";

bool FirstBoot();
void SetFirstBoot(bool firstBoot);
bool Guest();
void SetGuest(bool guest);
/// Whether the next load of the game state downloads the messaging library.
bool TryLoadingDynamicDictionariesOnce();
void SetTryLoadingDynamicDictionariesOnce(bool tryLoading);
/// Whether the journal asks the new prompts.
bool NewPrompts();
void SetNewPrompts(bool newPrompts);
std::string DeviceIdentifier();
void SetDeviceIdentifier(std::string_view identifier);

/// The player's consent to usage statistics; true until it is set.
bool SubmitUsageStats();
void SetSubmitUsageStats(bool submit);
/// Raised by every `SetSubmitUsageStats`, so that analytics follows the consent at once.
Event<bool>& SubmitUsageStatsSet();

bool PlayerWantsToRegister();
void SetPlayerWantsToRegister(bool wantsToRegister);

}  // namespace wf::SessionInfo
