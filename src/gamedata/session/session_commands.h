/*
 * Command chain steps that test or set the process-wide flags of SessionInfo. The two tests are
 * opposites, so one signal can feed a first-run chain and a later-run chain.
 */
#pragma once

#include "framework/core/command.h"
#include "gamedata/session/session_info.h"

namespace wf {

// The flag is asked when the command executes, so setting it earlier in the same chain changes the
// outcome.
class AbortIfFirstTimeCommand : public Command {
    void Execute() override {
        if (SessionInfo::FirstBoot()) Abort();
    }
};

class AbortIfNotFirstTimeCommand : public Command {
    void Execute() override {
        if (!SessionInfo::FirstBoot()) Abort();
    }
};

class SetSessionInfoFirstBootCommand : public CommandWith<bool> {
    void Execute(bool firstBoot) override { SessionInfo::SetFirstBoot(firstBoot); }
};

class SetSessionInfoGuestCommand : public CommandWith<bool> {
    void Execute(bool guest) override { SessionInfo::SetGuest(guest); }
};

class SetSessionInfoDynamicDictionariesCommand : public CommandWith<bool> {
    void Execute(bool tryLoading) override { SessionInfo::SetTryLoadingDynamicDictionariesOnce(tryLoading); }
};

// Held in memory only, so a restart forgets it.
class SetSessionInfoWantsToRegisterCommand : public CommandWith<bool> {
    void Execute(bool wantsToRegister) override { SessionInfo::SetPlayerWantsToRegister(wantsToRegister); }
};

}  // namespace wf
