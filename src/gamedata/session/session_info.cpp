/*
 * Keeps the session flags in two places: most go straight to the preferences on each call, with no
 * copy here, while the consent to statistics and the wish to register live in one RunFlags object
 * for the process.
 */
#include "gamedata/session/session_info.h"

#include "engine/core/global.h"
#include "engine/platform/preferences.h"

namespace wf::SessionInfo {
namespace {

// Only the presence of this key counts, and it means that the game has booted before; its value is
// never read.
constexpr std::string_view kHasBootedKey = "firstTime";
// The stored name is the reverse of its meaning.
constexpr std::string_view kGuestKey = "hasRegistered";
constexpr std::string_view kDownloadDictionariesKey = "downloadDictionaries";
constexpr std::string_view kNewPromptsKey = "newPrompts";
constexpr std::string_view kDeviceIdentifierKey = "deviceIdentifier";

// Starts afresh with each run, so a consent that was refused has to be set again after a restart.
struct RunFlags {
    bool submitUsageStats = true;
    Event<bool> submitUsageStatsSet;
    bool playerWantsToRegister = false;
};

}  // namespace

bool FirstBoot() {
    return !Preferences::HasKey(kHasBootedKey);
}

void SetFirstBoot(bool firstBoot) {
    // Writing 0 would not do, since FirstBoot asks only whether the key exists.
    if (firstBoot) {
        Preferences::DeleteKey(kHasBootedKey);
    } else {
        Preferences::SetInt(kHasBootedKey, 1);
    }
}

// Any stored number other than 1 reads as false; SetGuest stores true as 1 and false as 0.
bool Guest() {
    return Preferences::GetInt(kGuestKey) == 1;
}

void SetGuest(bool guest) {
    Preferences::SetInt(kGuestKey, guest);
}

bool TryLoadingDynamicDictionariesOnce() {
    return Preferences::GetInt(kDownloadDictionariesKey) == 1;
}

void SetTryLoadingDynamicDictionariesOnce(bool tryLoading) {
    Preferences::SetInt(kDownloadDictionariesKey, tryLoading);
}

bool NewPrompts() {
    return Preferences::GetInt(kNewPromptsKey) == 1;
}

void SetNewPrompts(bool newPrompts) {
    Preferences::SetInt(kNewPromptsKey, newPrompts);
}

std::string DeviceIdentifier() {
    return Preferences::GetString(kDeviceIdentifierKey);
}

void SetDeviceIdentifier(std::string_view identifier) {
    Preferences::SetString(kDeviceIdentifierKey, identifier);
}

bool SubmitUsageStats() {
    return Global<RunFlags>().submitUsageStats;
}

void SetSubmitUsageStats(bool submit) {
    // Stored before the event is raised, so a listener that calls SubmitUsageStats gets the new
    // value.
    Global<RunFlags>().submitUsageStats = submit;
    SubmitUsageStatsSet().Invoke(submit);
}

Event<bool>& SubmitUsageStatsSet() {
    return Global<RunFlags>().submitUsageStatsSet;
}

bool PlayerWantsToRegister() {
    return Global<RunFlags>().playerWantsToRegister;
}

void SetPlayerWantsToRegister(bool wantsToRegister) {
    Global<RunFlags>().playerWantsToRegister = wantsToRegister;
}

}  // namespace wf::SessionInfo
