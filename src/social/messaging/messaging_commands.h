#pragma once

#include <memory>

#include "framework/core/command.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"
#include "social/messaging/messaging_signals.h"

// The rules by which the city's characters write to the player, and the commands that connect them to the screen.
// All finish at once.
namespace wf {

class IMessagingUI;
class IMessagingWidget;
class INotificationService;
class LanguageStatus;
class LocalizationModel;
class MessagingStatus;
struct GameStateModel;
struct MessageLog;
struct MessageMetaLibraryModel;
struct RewardStatus;

/// Delivers what is due: at most one scripted message for each sender, and sender 0's daily message.
class RefreshMessagesCommand : public Command {
public:
    static constexpr int INTERACTION_TIMEOUT_MIN = 120;
    static constexpr int INTERACTION_TIMEOUT_MAX = 180;

private:
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<MessageMetaLibraryModel>> libraryRef{this, "libraryRef"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};
    Inject<MessagingStatus> status{this, "status"};
    Inject<LanguageStatus> languageStatus{this, "languageStatus"};
    Inject<INotificationService> notifications{this, "notifications"};
    Inject<NewMessagesReceivedEvent> newMessagesEvent{this, "newMessagesEvent"};
    Inject<MessageSenderOfflineEvent> offlineEvent{this, "offlineEvent"};

    void Execute() override;
    bool ReadyForDailyMessage() const;
    void AddDailyMessageIfRequired();
    void PlanDailyLoginReminderNotificationForTomorrow();
};

/// Records the player's answer, and hands it to the screen, which appends it to the game state.
class AddPlayerReplyMessageCommand : public Command {
    Inject<Ref<IMessagingUI>> messagingUIRef{this, "messagingUIRef"};
    Inject<Ref<MessageMetaLibraryModel>> libraryRef{this, "libraryRef"};
    Inject<MessagingStatus> status{this, "status"};
    Inject<LanguageStatus> languageStatus{this, "languageStatus"};
    InjectParameter<MessageReply> reply{this, "reply"};

    void Execute() override;
};

/// Offers the answers to the last message on screen, or says that nobody is writing.
class ShowMessageReplyOptionsCommand : public Command {
    Inject<Ref<IMessagingUI>> messagingUIRef{this, "messagingUIRef"};
    Inject<Ref<MessageMetaLibraryModel>> libraryRef{this, "libraryRef"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};
    Inject<LanguageStatus> languageStatus{this, "languageStatus"};

    void Execute() override;
};

/// Puts a message's reward into the reward status for the popup. A reward that cannot be found is still marked
/// collected, so that it no longer holds its sender back.
class CollectMessageRewardIfAvailableCommand : public Command {
    Inject<Ref<IMessagingUI>> messagingUIRef{this, "messagingUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};
    Inject<ShowMessageRewardEvent> showRewardEvent{this, "showRewardEvent"};
    InjectParameter<std::shared_ptr<MessageLog>> log{this, "log"};

    void Execute() override;
};

/// The daily reward's five days, in sender 0's conversation.
class ShowMessageRewardsCommandIfRequired : public Command {
    Inject<Ref<IMessagingUI>> messagingUIRef{this, "messagingUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class SetMessageLogsToMessagingUICommand : public Command {
    Inject<Ref<IMessagingUI>> messagingUIRef{this, "messagingUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class ShowMessagingContactsCommand : public Command {
    Inject<Ref<IMessagingUI>> messagingUIRef{this, "messagingUIRef"};

    void Execute() override;
};

class ShowMessagesForSenderCommand : public Command {
    Inject<Ref<IMessagingUI>> messagingUIRef{this, "messagingUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<int> sender{this, "sender"};

    void Execute() override;
};

class ShowNewMessagesCommand : public Command {
    Inject<Ref<IMessagingUI>> messagingUIRef{this, "messagingUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class ShowSenderOfflineNotificationCommand : public Command {
    Inject<Ref<IMessagingUI>> messagingUIRef{this, "messagingUIRef"};

    void Execute() override;
};

/// The first unseen message goes to the HUD's widget.
class DisplayMessageWidgetCommand : public Command {
    Inject<Ref<IMessagingWidget>> widgetRef{this, "widgetRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class HideMessageWidgetCommand : public Command {
    Inject<Ref<IMessagingWidget>> widgetRef{this, "widgetRef"};

    void Execute() override;
};

}  // namespace wf
