/*
 * Moves the in-game conversations forward. A refresh adds the messages that are due to the logs of
 * the game state, the daily one first; other commands offer replies, store the player's answer,
 * hand out rewards and pass logs to the messaging view or the widget. The log list is the shared
 * record: its order is the order of the conversation, and a log with an open reply action holds
 * its sender back. The commands that show something test for a live view and do nothing without
 * one.
 */
#include "social/messaging/messaging_commands.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "analytics/analytics_service_sender.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/libraries/message_library.h"
#include "gamedata/libraries/message_meta_model.h"
#include "gamedata/libraries/messaging_status.h"
#include "gamedata/libraries/rewards_library.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/records/message_log.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "progression/titles/player_title.h"
#include "social/messaging/messaging_ui.h"
#include "social/notifications/notification_service.h"

namespace wf {

namespace {

constexpr int kDailySender = 0;
// Daily messages wait for a log with this key. Replies carry the sender they answer, so the
// player's reply is found under kDailySender.
constexpr const char* kDailyGateKey = "writing-3-reply";
constexpr const char* kGenericReplies = "reply-generic";

// Counts seconds on the local clock, not in UTC, so compare the result with values made the same
// way.
int64_t NowInLocalSeconds() {
    return DateTimeHelper::ToUnixTime(Clock::LocalNow());
}

// Cuts a time down to its local calendar day, so 00:05 and 23:55 of one date give the same value.
std::chrono::local_days DayOf(int64_t localSeconds) {
    return std::chrono::floor<std::chrono::days>(DateTimeHelper::FromUnixTime(localSeconds));
}

/// The sender's last log, or the last that the sender wrote.
std::shared_ptr<MessageLog> LastLogOf(const GameStateModel& gameState, int sender, bool senderOnly) {
    // Walks from the newest log backwards, so the first match is the latest. Empty entries are
    // skipped.
    for (auto log = gameState.MessageLogs.rbegin(); log != gameState.MessageLogs.rend(); ++log) {
        if (*log && (*log)->Sender == sender && !(senderOnly && (*log)->FromPlayer)) return *log;
    }
    return nullptr;
}

}  // namespace

// Adds at most one library message for each sender, plus the daily one, then reports either new
// messages or, if nothing was added and nothing is left to answer, that the sender is offline.
void RefreshMessagesCommand::Execute() {
    const std::shared_ptr<GameStateModel>& gameState = gameStateRef->Shared();
    const auto library = libraryRef->Get();
    if (!gameState || !library) return;
    // The daily steps below read the game state through status, so this has to be set before they
    // run.
    status->GameState = gameState;
    // Kept to tell at the end whether anything was added, the daily message included.
    const size_t before = gameState->MessageLogs.size();

    // Comes before the loop, so that a fresh daily message counts as its sender's last one. If it
    // has a reply action, the loop adds nothing on top of it.
    if (ReadyForDailyMessage()) AddDailyMessageIfRequired();

    for (const int sender : MessageHelper::ListAllSenders()) {
        // Looks at the sender's own messages and passes over the player's, so a sender still
        // waiting for a reply sends nothing more.
        if (const auto last = LastLogOf(*gameState, sender, true); last && last->HasReplyAction()) continue;
        const auto next = library->GetNextMessageFromSender(*status, sender);
        if (next.IsLastMessage)
            AnalyticsServiceSender::SendDesignEvent(
                {"Screen", "Messaging", "ReachedLastMessage", std::to_string(sender)});
        // A message is due once its timeout has fully passed. With a timeout of 3600, 1200 seconds
        // since the last interaction is too early and 3600 is enough.
        if (!next.Message || status->GetSecondsSinceLastInteraction(sender) < next.Message->Timeout) continue;
        auto log = std::make_shared<MessageLog>(next.Message->ToLog());
        log->LocalizedString = next.Message->LocalizedMessage.GetTranslation(languageStatus->CurrentLanguage());
        // Counting of drawings starts again with each message from this sender.
        status->DrawingsSinceLastMessageFrom[sender] = 0;
        gameState->MessageLogs.push_back(std::move(log));
    }

    if (gameState->MessageLogs.size() != before) {
        newMessagesEvent->Dispatch();
    } else if (!gameState->MessageLogs.empty() && !gameState->MessageLogs.back()->HasReplyAction()) {
        offlineEvent->Dispatch();
    }
}

// Checks that the gate has been answered, no reply action is open with the daily sender, enough
// time has passed and at least two journal pages are collected. The calendar day is checked later,
// in AddDailyMessageIfRequired.
bool RefreshMessagesCommand::ReadyForDailyMessage() const {
    const GameStateModel& gameState = *status->GameState;
    const bool answeredGate = std::ranges::any_of(gameState.MessageLogs, [](const auto& log) {
        return log && log->Sender == kDailySender && log->MessageKey == kDailyGateKey;
    });
    if (!answeredGate) return false;
    // Here the last log of either side counts, unlike in the loop of Execute.
    if (const auto last = LastLogOf(gameState, kDailySender, false); last && last->HasReplyAction()) return false;
    // The upper bound is exclusive, hence the + 1. The wait is drawn again at each call, so
    // between the two limits one refresh may pass where the one before did not.
    const int wait = Random::Range(INTERACTION_TIMEOUT_MIN, INTERACTION_TIMEOUT_MAX + 1);
    if (status->GetSecondsSinceLastInteraction(kDailySender) < wait) return false;
    return gameState.Journal.GetCollectedPageCount() >= 2;
}

void RefreshMessagesCommand::AddDailyMessageIfRequired() {
    // Planned before the day is checked, so the reminder is also set on a refresh that adds no
    // daily message.
    PlanDailyLoginReminderNotificationForTomorrow();

    GameStateModel& gameState = *status->GameState;
    const int64_t now = NowInLocalSeconds();
    const bool firstTime = gameState.lastDialyMessageTime == 0;
    // Counts changes of date, not spans of 24 hours: from 23:50 to 00:10 is one day. A first run
    // has a stored time of 0 and so gets a very large number.
    const auto days = (DayOf(now) - DayOf(gameState.lastDialyMessageTime)).count();
    // Keeps it to one daily message a date. A clock set back gives a negative number and ends here
    // too.
    if (days < 1) return;

    // Later logs overwrite earlier ones, so the newest daily message remains.
    std::shared_ptr<MessageLog> lastDaily;
    for (const auto& log : gameState.MessageLogs)
        if (log && log->Type == MessageType::DAILY) lastDaily = log;
    // The streak needs yesterday's message and no open reply action on it. A streak of 4 becomes 5
    // after one day, but 1 after three days or with a reply still open. The first run is let
    // through by name, since its day count is far above 1.
    const bool streakGoesOn = (firstTime || days <= 1) && (!lastDaily || !lastDaily->HasReplyAction());
    const int day = streakGoesOn ? gameState.DaysStreak + 1 : 1;

    const auto rewards = RewardsLibrary::Get();
    // A day without a reward, or a missing library, still gets its message, with type NONE and no
    // reward text.
    const RewardModel* reward = rewards ? rewards->GetDailyReward(day) : nullptr;
    const wf::RewardType type = reward ? reward->RewardType : wf::RewardType::NONE;

    auto log = std::make_shared<MessageLog>();
    log->MessageKey = "daily" + std::to_string(day);
    log->Sender = kDailySender;
    log->Type = MessageType::DAILY;
    log->ReplyType = Reply::NONE;
    log->LocalizedString = libraryRef->Get()->GetDialyMessage(firstTime, day, ToText(type)).value_or("");
    log->Date = now;
    log->RewardType = type;
    if (reward) log->Reward = reward->GetRewardAsString();
    gameState.MessageLogs.push_back(std::move(log));

    status->DrawingsSinceLastMessageFrom[kDailySender] = 0;
    // Closes the day: another call on this date returns at the day check. The streak stored next
    // is what the reward commands read.
    gameState.lastDialyMessageTime = now;
    gameState.DaysStreak = day;
}

void RefreshMessagesCommand::PlanDailyLoginReminderNotificationForTomorrow() {
    using namespace std::chrono;
    const DateTime today = floor<days>(Clock::LocalNow());
    // Counts from local midnight of today: 18:00 tomorrow, moved by -30 to 30 minutes, so between
    // 17:30 and 18:30. The upper bound of 31 is not drawn.
    const DateTime when = today + days(1) + hours(18) + minutes(Random::Range(-30, 31));
    const LocalizationModel& localization = *localizationRef->Get();
    // Stays empty if the interface library or the name key is missing; the notification is still
    // scheduled.
    std::string sender;
    if (const auto interface = InterfaceLibrary::Get())
        if (const auto key = interface->GetSenderNameKey(kDailySender)) sender = localization.GetText(*key);
    notifications->ScheduleNotification(when, localization.GetText("messaging-notification-title"),
                                        FillPlaceholders(localization.GetText("messaging-notification-body"), {sender}),
                                        NotificationScheduleType::Daily);
}

// Records the choice on the answered message, then builds the player's log from one of three
// sources: the daily replies, the player's own text or a reply from the library.
void AddPlayerReplyMessageCommand::Execute() {
    const auto ui = messagingUIRef->Live();
    const auto library = libraryRef->Get();
    const std::shared_ptr<MessageLog>& answered = reply->Log;
    if (!ui || !library || !answered) return;

    answered->Reply = reply->Option;
    AnalyticsServiceSender::SendDesignEvent({"Screen", "Messaging", "Replied"});
    // The waits in the refresh count from this interaction, so answering starts them again.
    status->UpdateLastInteractionDateForSender(answered->Sender);

    auto answer = std::make_shared<MessageLog>();
    if (answered->Type == MessageType::DAILY) {
        answer->Date = NowInLocalSeconds();
        answer->FromPlayer = true;
        answer->LocalizedString = library->GetDailyMessageReply(ToText(answered->RewardType)).value_or("");
        // A reply's key grows out of the message it answers: "daily3" gives "daily3-reply".
        answer->MessageKey = answered->MessageKey + "-reply";
    } else if (reply->Custom) {
        // The generic model fills the whole log, so key and text have to be set after it.
        if (const MessageMetaModel* generic = library->GetGenericReplyModel()) *answer = generic->ToLog();
        answer->MessageKey = answered->MessageKey + "-custom-reply";
        answer->LocalizedString = reply->Answer;
    } else {
        const MessageMetaModel* entry = library->GetNormalMessageReplyModel(*answered, reply->Option, reply->Random);
        if (entry) {
            *answer = entry->ToLog();
            answer->LocalizedString = entry->LocalizedMessage.GetTranslation(languageStatus->CurrentLanguage());
        } else {
            // A reply that is gone from the library still counts as answered, in the player's own silence.
            Log::Warning("No reply {} for message {}", reply->Random, answered->MessageKey);
            answer->MessageKey = answered->MessageKey + "-reply";
            answer->Date = NowInLocalSeconds();
            answer->LocalizedString = "";
        }
    }
    // Set after the branches, because copying a library entry replaces the whole log. Marked as
    // seen, the player's own words do not come up in the widget.
    answer->FromPlayer = true;
    answer->IsNotified = true;
    answer->IsSeen = true;
    answer->Sender = answered->Sender;
    // The log is handed to the view and not added to the game state here.
    ui->AddMessageLog(std::move(answer));
}

// Builds the options for the last log that the view names. A reward to collect goes before a
// reply, and if no option comes out, the sender is shown as offline.
void ShowMessageReplyOptionsCommand::Execute() {
    const auto ui = messagingUIRef->Live();
    const auto library = libraryRef->Get();
    if (!ui || !library) return;
    const std::shared_ptr<MessageLog> last = ui->GetLastMessageLog();
    if (!last) return;

    const LocalizationModel& localization = *localizationRef->Get();
    std::vector<MessageReplyOption> options;
    // Options with the same text are merged; the first one keeps its number.
    const auto addOption = [&](std::string text, int number) {
        if (std::ranges::none_of(options, [&](const auto& option) { return option.Text == text; }))
            options.push_back({std::move(text), number});
    };
    // Picks one line at random from a group and uses its index there as the option's number. In a
    // group of three that is 0, 1 or 2. An empty group adds nothing and returns false.
    const auto addFromGroup = [&](std::string_view key) {
        const auto group = library->GetReplyModels(key);
        if (group.empty()) return false;
        const int pick = Random::Range(0, static_cast<int>(group.size()));
        addOption(group[pick]->LocalizedMessage.GetTranslation(languageStatus->CurrentLanguage()), pick);
        return true;
    };

    if (last->HasCollectableReward()) {
        addOption(localization.GetText("xp-reward-button"), 0);
    } else if (last->HasReplyAction()) {
        if (last->Type == MessageType::DAILY) {
            addOption(library->GetDailyMessageReply(ToText(last->RewardType)).value_or(""), 0);
        } else if (const MessageMetaModel* entry = library->GetModel(*last)) {
            if (entry->ReplyType == Reply::WRITING) {
                addOption(localization.GetText("journal-write-placeholder-small"), 0);
            } else if (entry->ReplyType == Reply::NORMAL) {
                // Each key may add one option. In the loop the call stands before "|| any" on
                // purpose: the other way round, the first success would skip the remaining groups.
                bool any = false;
                for (const std::string& key : entry->ReplyKeys.value_or(std::vector<std::string>{}))
                    if (!key.empty()) any = addFromGroup(key) || any;
                // If none of the groups has a line, the player still gets a generic reply.
                if (!any) addFromGroup(kGenericReplies);
            }
        }
    }

    if (options.empty())
        ui->ShowSenderOfflineNotification();
    else
        ui->ShowReplyOptionsOnLastMessage(options);
}

// Marks the reward as collected, then puts its value into the reward status and asks for it to be
// shown. The type decides how the text is read: as a sprite name, a number or a title.
void CollectMessageRewardIfAvailableCommand::Execute() {
    const std::shared_ptr<MessageLog>& message = *log;
    if (!message || message->Reward.value_or("").empty()) {
        // Nothing can be collected, so nothing is owed: the sender may write again.
        if (message && message->RewardType != wf::RewardType::NONE) message->CollectedReward = true;
        return;
    }
    const std::string& value = *message->Reward;
    AnalyticsServiceSender::SendDesignEvent({"Screen", "Messaging", "RewardCollected"});
    // Set before the value is looked up, so a reward that cannot be found counts as collected as
    // well.
    message->CollectedReward = true;
    // Without a live view the claim is not shown, but the reward is still handed out.
    if (const auto ui = messagingUIRef->Live()) ui->ClaimReward(gameStateRef->Get()->DaysStreak);
    rewardStatus->RewardType = message->RewardType;

    bool found = false;
    switch (message->RewardType) {
        case wf::RewardType::STICKER:
        case wf::RewardType::STENCIL: {
            const char* folder = message->RewardType == wf::RewardType::STICKER ? "Stickers/LockedStickers"
                                                                                : "StencilShapes/LockedShapes";
            // The value becomes part of a resource path, so a name with a slash, a backslash or a
            // dot is not loaded.
            if (value.find_first_of("/\\.") == std::string::npos)
                rewardStatus->Stencil = Resources::Load<Sprite>(std::string(folder) + "/" + value);
            found = rewardStatus->Stencil != nullptr;
            break;
        }
        case wf::RewardType::COLOR:
            // The comma puts both assignments under the if: "3" sets pack 3 and marks it found,
            // while text that is no number does neither.
            if (const auto pack = ParseAs<int>(value)) rewardStatus->ColorPack = *pack, found = true;
            break;
        case wf::RewardType::PLAYERTITLE:
            // A title may be given by name or by number; the name is tried first.
            if (const auto title = ParseAs<PlayerTitle>(value))
                rewardStatus->PlayerTitleIndex = static_cast<int>(*title), found = true;
            else if (const auto number = ParseAs<int>(value))
                rewardStatus->PlayerTitleIndex = *number, found = true;
            break;
        case wf::RewardType::XP:
            if (const auto amount = ParseAs<int>(value)) rewardStatus->XPReward = *amount, found = true;
            break;
        default: break;
    }
    if (found) {
        showRewardEvent->Dispatch();
    } else {
        Log::Warning("The reward '{}' of message {} is not to be found", value, message->MessageKey);
        // Takes back the type set above, so the status does not announce a reward that was not
        // found.
        rewardStatus->RewardType = wf::RewardType::NONE;
    }
}

// Applies to the daily sender's conversation alone. The library reports the day of the next
// special reward through specialDay; without such a reward, the view gets no picture.
void ShowMessageRewardsCommandIfRequired::Execute() {
    const auto ui = messagingUIRef->Live();
    const auto rewards = RewardsLibrary::Get();
    if (!ui || !rewards || ui->CurrentSender() != kDailySender) return;
    const int day = gameStateRef->Get()->DaysStreak;
    int specialDay = 0;
    const RewardModel* special = rewards->GetNextSpecialReward(day, specialDay);
    ui->ShowDailyRewardMessage(day, specialDay, special ? special->StencilReward.Shared() : nullptr);
}

void SetMessageLogsToMessagingUICommand::Execute() {
    // The view gets a pointer to the game state's own list, not a copy, so that list has to
    // outlive the view's use of it.
    if (const auto ui = messagingUIRef->Live()) ui->SetMessages(&gameStateRef->Get()->MessageLogs);
}

void ShowMessagingContactsCommand::Execute() {
    if (const auto ui = messagingUIRef->Live()) ui->ShowContacts();
}

void ShowMessagesForSenderCommand::Execute() {
    if (const auto ui = messagingUIRef->Live()) ui->ShowMessages(*sender, gameStateRef->Get()->CurrentProfilePicture);
}

void ShowNewMessagesCommand::Execute() {
    if (const auto ui = messagingUIRef->Live()) ui->ShowNewMessages(gameStateRef->Get()->CurrentProfilePicture);
}

void ShowSenderOfflineNotificationCommand::Execute() {
    if (const auto ui = messagingUIRef->Live()) ui->ShowSenderOfflineNotification();
}

// Shows one message at a time: the first unseen log in list order, which is the oldest, as new
// ones are added at the end. If all have been seen, the widget is left as it is.
void DisplayMessageWidgetCommand::Execute() {
    const auto widget = widgetRef->Live();
    if (!widget) return;
    for (const auto& log : gameStateRef->Get()->MessageLogs) {
        if (log && !log->IsSeen) return widget->DisplayMessage(log);
    }
}

void HideMessageWidgetCommand::Execute() {
    if (const auto widget = widgetRef->Live()) widget->HideWidget();
}

}  // namespace wf
