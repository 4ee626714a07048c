/*
 * Names the fields of a message for Fields and tells whether its time has come.
 */
#include "gamedata/records/message_log.h"

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "framework/helpers/time_helpers.h"

namespace wf {

bool MessageLog::IsReceived() const {
    // Both sides are seconds on the local clock. A message dated ahead counts as received from
    // that very second on.
    return DateTimeHelper::ToUnixTime(Clock::LocalNow()) >= Date;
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
