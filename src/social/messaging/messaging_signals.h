#pragma once

#include <memory>
#include <string>

#include "framework/core/signal.h"

namespace wf {

struct MessageLog;

/// Asks for the messages that are due. The root answers it.
class RefreshMessagesEvent : public Signal<> {};
/// A refresh brought messages.
class NewMessagesReceivedEvent : public Signal<> {};
/// A refresh brought nothing, and nobody waits for the player.
class MessageSenderOfflineEvent : public Signal<> {};

/// An answer to a message: one of its options, or the player's own words.
struct MessageReply {
    std::shared_ptr<MessageLog> Log;
    bool Custom = false;
    std::string Answer;
    int Option = 0;  ///< The place of the chosen option in the list offered.
    int Random = 0;  ///< The answer picked for that option.
};

class MessageItemReplyClickedEvent : public Signal<MessageReply> {
public:
    using Data = MessageReply;
};
class CollectMessageRewardClickedEvent : public Signal<std::shared_ptr<MessageLog>> {};
/// A message's reward waits in the reward status.
class ShowMessageRewardEvent : public Signal<> {};

class MessagingWidgetClickEvent : public Signal<> {};
class MessagingCloseButtonClickEvent : public Signal<> {};
class ContactItemClickedEvent : public Signal<int> {};

}  // namespace wf
