#pragma once

#include <string>

#include "analytics/analytic_sessions.h"
#include "framework/core/command.h"

// None of these holds its chain.
namespace wf {

struct ApplicationTimeStatus;
struct GameStateModel;
struct LoginModel;

class InitializeAnalyticsServiceCommand : public Command {
    void Execute() override;
};

/// Sends a whole colon path, such as "Screen:Credits:Entered".
class RecordAnalyticsCommand : public CommandWith<std::string> {
    void Execute(const std::string& path) override;
};

class RecordAreaVisitedAnalyticCommand : public Command {
    void Execute() override;
};

/// Reports the time played so far, until the player has seen the second phase.
class RecordGameTimeToElevatorAnalyticCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<ApplicationTimeStatus> timeStatus{this, "timeStatus"};

    void Execute() override;
};

class SendAnalyticsForStartGameCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

class SendAnalyticsForEndGameCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

/// The moment the photo app opened, for this run only.
class SetPixwellOpenTimeStampCommand : public Command {
    void Execute() override;
};

class SendAnalyticsForOpenPixwellCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

class SendAnalyticsForClosePixwellCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

/// Reports the partner's brand code once for each save.
class RecordOneTimeBrandCodeAnalyticsCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

/// Starts the social SDK if need be, and tells it that the game is in front.
class InitializeSocialSdkCommand : public Command {
    void Execute() override;
};

class SetAdvertiserTrackingEnabledCommand : public CommandWith<bool> {
    void Execute(bool enabled) override;
};

class SetSessionInfoSubmitUsageStatsFromGameStateCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

}  // namespace wf
