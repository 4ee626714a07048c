#include "gamedata/records/message_log.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/libraries/message_meta_model.h"

namespace wf {

MessageLog MessageLog::From(const MessageMetaModel& entry) {
    const auto date = entry.ParsedTriggers.find(MessageTrigger::Date);
    const DateTime arrival = date == entry.ParsedTriggers.end() ? Clock::LocalNow() : std::get<DateTime>(date->second);
    return {.MessageKey = entry.MessageKey,
            .Sender = entry.Sender,
            .FromPlayer = entry.Type == MessageType::REPLY,
            .Date = DateTimeHelper::ToUnixTime(arrival),
            .Type = entry.Type,
            .ReplyType = entry.ReplyType,
            .Reward = entry.RewardIdentifier,
            .RewardType = entry.RewardType};
}

bool MessageLog::IsReceived() const {
    return DateTimeHelper::ToUnixTime(Clock::LocalNow()) >= Date;
}

bool MessageLog::Equals(const MessageMetaModel& entry) const {
    return Sender == entry.Sender && Type == entry.Type && MessageKey == entry.MessageKey &&
           ReplyType == entry.ReplyType;
}

void MessageLog::Describe(Fields& f) {
    f("MessageKey", MessageKey);
    f("Sender", Sender);
    f("FromPlayer", FromPlayer);
    f("LocalizedString", LocalizedString);
    f("IsNotified", IsNotified);
    f("IsSeen", IsSeen);
    f("Reply", Reply);
    f("CollectedReward", CollectedReward);
    f("Date", Date);
    f("Type", Type);
    f("ReplyType", ReplyType);
    f("Reward", Reward);
    f("RewardType", RewardType);
}

}  // namespace wf
