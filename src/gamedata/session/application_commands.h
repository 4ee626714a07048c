/*
 * Small steps for command chains that react to focus, time the player's absence and play, and
 * quit. SaveApplicationPauseTimeCommand has to run when focus is lost, because
 * AbortIfShortUnfocusCommand later measures from the time it stored in the shared
 * ApplicationTimeStatus.
 */
#pragma once

#include "engine/platform/device.h"
#include "framework/core/command.h"
#include "gamedata/session/application_time_status.h"

namespace wf {

class AbortIfApplicationFocusCommand : public Command {
    InjectParameter<bool> focus{this, "focus"};

    void Execute() override {
        if (*focus) Abort();
    }
};

class AbortIfApplicationUnfocusCommand : public Command {
    InjectParameter<bool> focus{this, "focus"};

    void Execute() override {
        if (!*focus) Abort();
    }
};

/// Ends the chain when the player was away for fewer whole seconds than given.
class AbortIfShortUnfocusCommand : public CommandWith<float> {
    Inject<ApplicationTimeStatus> pauseTimeModel{this, "pauseTimeModel"};

    // Whole seconds are compared: with a limit of 5, an absence of 4.9 seconds counts as 4 and
    // ends the chain, while 5.0 lets it go on.
    void Execute(float smallPauseDuration) override {
        if (std::floor(static_cast<float>(Time::RealTime()) - pauseTimeModel->PauseTime) < smallPauseDuration) Abort();
    }
};

class SaveApplicationPauseTimeCommand : public Command {
    Inject<ApplicationTimeStatus> pauseTimeModel{this, "pauseTimeModel"};

    void Execute() override { pauseTimeModel->PauseTime = static_cast<float>(Time::RealTime()); }
};

/// Closes the game as closing its window does.
class QuitApplicationCommand : public Command {
    void Execute() override { Device::RequestQuit(); }
};

// Restarts the count of SecondsPlayed from zero.
class SetApplicationStartGameplayTimeCommand : public Command {
    Inject<ApplicationTimeStatus> timeModel{this, "timeModel"};

    void Execute() override { timeModel->GameplayStartTime = static_cast<float>(Time::RealTime()); }
};

}  // namespace wf
