#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "gamedata/records/unlockables.h"

namespace wf {

class Fields;

WF_ENUM(MessageType, NONE, NORMAL, OPTIONAL, DAILY, REPLY);
/// How the player answers: not at all, with a written-out choice, or in their own words.
WF_ENUM(Reply, NONE, NORMAL, WRITING);

/// One delivered message or one answer of the player.
struct MessageLog {
    static constexpr int kUnanswered = -1;

    std::string MessageKey;
    int Sender = 0;
    bool FromPlayer = false;
    std::optional<std::string> LocalizedString;
    bool IsNotified = false;
    bool IsSeen = false;
    int Reply = kUnanswered;  ///< The option that the player chose.
    bool CollectedReward = false;
    int64_t Date = 0;  ///< Seconds since 1970 on the local clock.
    MessageType Type = MessageType::NONE;
    wf::Reply ReplyType = wf::Reply::NONE;
    std::optional<std::string> Reward;
    wf::RewardType RewardType = wf::RewardType::NONE;

    bool IsReceived() const;
    bool HasCollectableReward() const { return RewardType != wf::RewardType::NONE && !CollectedReward; }
    /// Whether the message waits for the player.
    bool HasReplyAction() const { return !FromPlayer && (Reply == kUnanswered || HasCollectableReward()); }

    void Describe(Fields& f);
};

}  // namespace wf
