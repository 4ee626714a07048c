#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/libraries/message_meta_model.h"
#include "gamedata/localization/language_status.h"

namespace wf {

/// The characters' scripts. A look-up that finds nothing logs an error and gives null, none or an empty list.
struct MessageMetaLibraryModel : LocalizedLibraryModel {
    struct NextMessage {
        const MessageMetaModel* Message = nullptr;
        bool IsLastMessage = false;
    };

    int Version = 0;
    std::vector<MessageMetaModel> Messages;
    std::vector<MessageMetaModel> MessageReplies;

    /// Must have succeeded before messages are chosen.
    bool ParseAllMessageTriggersAndConditions();

    const MessageMetaModel* GetModel(const MessageLog& log) const;
    const MessageMetaModel* GetModel(std::string_view key) const;
    std::vector<const MessageMetaModel*> GetReplyModels(std::string_view messageKey) const;
    const MessageMetaModel* GetGenericReplyModel() const;
    /// Answer number `random` of the group behind the message's `option`, or of the generic group.
    const MessageMetaModel* GetNormalMessageReplyModel(const MessageLog& message, int option, int random) const;

    /// The message that is due after the last one received. Only optional messages are passed over.
    NextMessage GetNextMessageFromSender(MessagingStatus& status, int sender) const;

    /// `reward` is the name of a `RewardType`.
    std::optional<std::string> GetDialyMessage(bool firstTime, int day, std::string_view reward) const;
    std::optional<std::string> GetDailyMessageReply(std::string_view reward) const;

    void Describe(Fields& f);

private:
    std::optional<std::string> TextOf(std::string_view key) const;
};

}  // namespace wf
