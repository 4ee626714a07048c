/*
 * Turns moments of the game into analytics. Some commands go to AnalyticsServiceSender, whose
 * events depend on the player's consent; others build an entry from the login model and run
 * AnalyticsSender::Send as a routine. The Pixwell commands share one saved timestamp, so the one
 * that sets it has to run before the open and close reports. The rest look after the social SDK
 * and copy the consent from the game state into the session.
 */
#include "analytics/analytics_commands.h"

#include <cstdint>

#include "analytics/analytics_sender.h"
#include "analytics/analytics_service_sender.h"
#include "engine/core/log.h"
#include "engine/platform/social_sdk.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/application_time_status.h"
#include "gamedata/session/login_model.h"
#include "gamedata/session/session_info.h"

namespace wf {
namespace {

using AnalyticsSender::AnalyticsEntry;

constexpr const char* kPartnerCode = "orrinvale";
constexpr const char* kPixwellOpenKey = "PixwellOpen";

ISocialSdk& SocialSdk() {
    return *Global<PhoneServices>().Social;
}

}  // namespace

void InitializeAnalyticsServiceCommand::Execute() {
    AnalyticsServiceSender::Initialize();
}

void RecordAnalyticsCommand::Execute(const std::string& path) {
    AnalyticsServiceSender::SendCustomDesignEvent(path);
}

void RecordAreaVisitedAnalyticCommand::Execute() {
    AnalyticsServiceSender::SendAreaVisitedEvent();
}

void RecordGameTimeToElevatorAnalyticCommand::Execute() {
    const GameStateModel& gameState = *gameStateRef->Get();
    if (gameState.HasVisitedPhase("Disruption")) return;
    // Widening the first operand makes the sum 64-bit. With 3600 seconds in the game state and 120
    // in the time status, the event carries 3720.
    const std::int64_t seconds = std::int64_t{gameState.secondsPlayed} + timeStatus->SecondsPlayed();
    AnalyticsServiceSender::SendSessionEndEvent("StartToElevator", static_cast<float>(seconds));
}

void SendAnalyticsForStartGameCommand::Execute() {
    const LoginModel& login = *loginModelRef->Get();
    StartRoutine(AnalyticsSender::Send(AnalyticsEntry(login, "user", "login", login.LoginTime)));
}

void SendAnalyticsForEndGameCommand::Execute() {
    const LoginModel& login = *loginModelRef->Get();
    // Both ends travel in the entry and no length is worked out here: a login at 1000 and an end
    // at 1600 leave the 600 between them to the reader.
    AnalyticsEntry entry(login, "user", "gameduration", TimestampHelper::GetTimeStamp());
    StartRoutine(AnalyticsSender::Send(entry.Add("loginTimestamp", std::to_string(login.LoginTime))));
}

void SetPixwellOpenTimeStampCommand::Execute() {
    TimestampHelper::SaveTimeStamp(kPixwellOpenKey, TimestampHelper::GetTimeStamp());
}

void SendAnalyticsForOpenPixwellCommand::Execute() {
    const LoginModel& login = *loginModelRef->Get();
    StartRoutine(AnalyticsSender::Send(
        AnalyticsEntry(login, "pixwell", "open", TimestampHelper::GetSavedTimeStamp(kPixwellOpenKey))));
}

void SendAnalyticsForClosePixwellCommand::Execute() {
    const LoginModel& login = *loginModelRef->Get();
    AnalyticsEntry entry(login, "pixwell", "close", TimestampHelper::GetTimeStamp());
    // The open entry uses this saved value as its own timestamp, which lets the two entries be
    // matched.
    const int opened = TimestampHelper::GetSavedTimeStamp(kPixwellOpenKey);
    StartRoutine(AnalyticsSender::Send(entry.Add("openTimestamp", std::to_string(opened))));
}

void RecordOneTimeBrandCodeAnalyticsCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    // The flag is cleared before the codes are searched, so a state without the partner's code
    // uses up its one turn as well.
    if (!std::exchange(gameState.SendBrandCodeAnalytics, false)) return;
    if (std::ranges::count(gameState.BrandCodes, kPartnerCode) == 0) return;
    AnalyticsServiceSender::SendBrandCodeActivatedEvent(kPartnerCode);
    AnalyticsSender::SendBrandCodeEntry(*loginModelRef->Get(), kPartnerCode);
}

void InitializeSocialSdkCommand::Execute() {
    if (SocialSdk().IsInitialized()) return SocialSdk().ActivateApp();
    SocialSdk().Initialize([] {
        // The callback is told nothing about the outcome, so the state is asked again before
        // activating.
        if (!SocialSdk().IsInitialized()) return Log::Warning("Failed to initialize the social SDK.");
        SocialSdk().ActivateApp();
    });
}

void SetAdvertiserTrackingEnabledCommand::Execute(bool enabled) {
    SocialSdk().SetAdvertiserTrackingEnabled(enabled);
}

void SetSessionInfoSubmitUsageStatsFromGameStateCommand::Execute() {
    // Without a loaded game state the session keeps the consent it has.
    if (const auto gameState = gameStateRef->Get()) SessionInfo::SetSubmitUsageStats(gameState->SubmitUsageStats);
}

}  // namespace wf
