#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Reports what players do to the analytics service. An event is dropped in silence before `Initialize`, while the
/// player's consent is off, and when a part of its name is empty.
namespace wf::AnalyticsServiceSender {

/// Gives the device its identifier if it has none, and from then on follows the consent in `SessionInfo`.
void Initialize();
bool SendAnalytics();
/// Does nothing in a build without analytics.
void SetEnabledEventSubmission(bool submit);

/// What the events about places and sessions carry.
void SetCurrentLocation(std::string phase, std::string block, std::string street, std::string area);

/// One to five parts, which are joined by colons.
void SendDesignEvent(std::initializer_list<std::string_view> parts);
void SendDesignEvent(float value, std::initializer_list<std::string_view> parts);
void SendCustomDesignEvent(std::string_view path);

void SendTutorialStep(std::string_view tutorial, std::string_view step);
void SendDialogCompletedEvent(std::string_view dialog);
/// With the phase, block and street where the player stands.
void SendTalkedToGuardianEvent(std::string_view dialog);
void SendStencilSelected(std::string_view key);
void SendStickerSelected(std::string_view key);
void SendNozzleSelected(int index);
void SendColorPackSelected(int pack);
void SendUnlockedBlockEvent(std::string_view block);
void SendUnlockedPhaseEvent(std::string_view phase);
/// `level` counts from 1, as the player is shown it.
void SendUnlockedLevelEvent(int level);
/// `level` is the reward's level counted from 0, in decimal.
void CLaimLevelRewardEvent(std::string_view level);
/// The type's name, upper case.
void CompleteMissionEvent(std::string_view missionType);
void SendAreaVisitedEvent();
void SendSessionStartEvent(std::string_view key);
void SendSessionEndEvent(std::string_view key, float seconds);
/// A second event follows a tenth of a second later.
void SendBrandCodeActivatedEvent(const std::string& code);

/// What the events keep of a name or a title: its letters and digits of the Latin alphabet.
std::string LettersAndDigits(std::string_view text);

void SendResourceCollectedEvent(const std::string& currency, const std::string& itemType, const std::string& itemId);
void AddStickerEvent(std::string_view name);
void AddStencilEvent(std::string_view name);
void AddPageEvent(std::string_view name);
void AddWisdomEvent(std::string_view wisdomKey);

void SendSharedWallCreatedEvent();
void SendSharedWallJoinedEvent();
/// As a shared wall's lock is set, and as it is let go.
void SendSharedWallPaintEvent();

/// The check-in type's name, upper case; the mood is the value.
void SendMoodCheckInCompleted(std::string_view type, int mood);
/// The page's title is taken in letters and digits; the number of words is the value.
void SendJournalWrittenEvent(std::string_view phase, std::string_view block, std::string_view title, int words);

void SendExerciseQuestionAnswered(bool yes);
void SendExerciseCompleted(std::string_view type, int moodChange);
void SendExerciseSkipped(std::string_view type);

}  // namespace wf::AnalyticsServiceSender
