#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/clock.h"
#include "gamedata/localization/localized_text.h"
#include "gamedata/records/message_log.h"

namespace wf {

class MessagingStatus;

WF_ENUM(MessageTrigger, NONE, Level, Block, Phase, Date, Message, Drawing);
WF_ENUM(MessageCondition, NONE, MinLevel, VisitedBlock, VisitedPhase, MinDate, HasReadMessage, PlayedMinutes,
        CollectedPages);

namespace MessageHelper {
/// 0 to 3 for "tyler", "maize", "pax" and "pigeon"; -1 for any other name.
int SenderNameToIndex(std::string_view name);
/// Every sender, in the order in which every loop over them goes.
constexpr std::array<int, 4> ListAllSenders() {
    return {0, 1, 2, 3};
}
}  // namespace MessageHelper

/// A scripted message, or an answer that the player can give.
struct MessageMetaModel {
    using RuleValue = std::variant<int, std::string, DateTime>;

    int Sender = 0;
    std::string MessageKey;  ///< The answers of one group share a key.
    MessageType Type = MessageType::NONE;
    Reply ReplyType = Reply::NONE;
    wf::RewardType RewardType = wf::RewardType::NONE;
    std::optional<std::string> RewardIdentifier;
    int Timeout = 0;  ///< The least seconds since the player's last answer to this sender.
    std::optional<std::vector<std::string>> ReplyKeys;
    std::optional<std::vector<std::string>> Triggers;    ///< Each is "name:value".
    std::optional<std::vector<std::string>> Conditions;  ///< Each is "name:value".
    LocalizedText LocalizedMessage;

    std::map<MessageTrigger, RuleValue> ParsedTriggers;
    std::map<MessageCondition, RuleValue> ParsedConditions;

    /// Fills the two maps. What is wrong is written to the ordinary log.
    bool ParseTriggersAndConditions();
    /// The status must hold a game state.
    bool CheckConditions(const MessagingStatus& status) const;
    /// A drawing trigger starts its sender's count when there is none yet.
    bool ShouldTrigger(MessagingStatus& status) const;

    /// A log of this entry without text, dated by its date trigger or else now.
    MessageLog ToLog() const;
    /// Whether the log is of this entry.
    bool Matches(const MessageLog& log) const;

    void Describe(Fields& f);
};

}  // namespace wf
