/*
 * Finds messages, replies and daily texts in the messaging library and decides which message a
 * sender is due to send next. The order of entries in Messages is each sender's script, and the
 * place reached in it is not stored but worked out from the message logs in the game state. Models
 * are returned as pointers into the library's own vectors, so they last only while the library
 * lives and those vectors stay unchanged.
 */
#include "gamedata/libraries/message_library.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "framework/helpers/find.h"
#include "gamedata/libraries/messaging_status.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

constexpr std::string_view kGenericReplyKey = "reply-generic";

// Searches from the back, so the latest log wins. The player's replies and daily messages are
// passed over because they are not steps of the script.
const MessageLog* LastScriptedMessage(const GameStateModel& state, int sender) {
    const auto found = std::find_if(state.MessageLogs.rbegin(), state.MessageLogs.rend(), [&](const auto& log) {
        return log->Sender == sender && !log->FromPlayer && log->Type != MessageType::DAILY;
    });
    return found == state.MessageLogs.rend() ? nullptr : found->get();
}

const MessageMetaModel* ReportMissing(std::string_view key) {
    Log::Error("Can't find GetModel with log '{}'.", key);
    return nullptr;
}

}  // namespace

void MessageMetaLibraryModel::Describe(Fields& f) {
    f("Version", Version);
    f("Messages", Messages);
    f("MessageReplies", MessageReplies);
}

// Stops at the first message that fails and leaves later ones unparsed, so after false the library
// must not be used. MessageReplies are not parsed here.
bool MessageMetaLibraryModel::ParseAllMessageTriggersAndConditions() {
    return std::ranges::all_of(Messages, &MessageMetaModel::ParseTriggersAndConditions);
}

// Compares sender, type and reply type as well as the key, so it can tell apart entries that share
// a key. The overload below goes by key alone.
const MessageMetaModel* MessageMetaLibraryModel::GetModel(const MessageLog& log) const {
    const auto found = std::ranges::find_if(Messages, [&](const auto& entry) { return entry.Matches(log); });
    return found == Messages.end() ? ReportMissing(log.MessageKey) : &*found;
}

const MessageMetaModel* MessageMetaLibraryModel::GetModel(std::string_view key) const {
    const MessageMetaModel* entry = FindBy(Messages, &MessageMetaModel::MessageKey, key);
    return entry ? entry : ReportMissing(key);
}

// Several replies may share a key and form a group, kept in library order; callers pick from it by
// index.
std::vector<const MessageMetaModel*> MessageMetaLibraryModel::GetReplyModels(std::string_view messageKey) const {
    std::vector<const MessageMetaModel*> replies;
    for (const MessageMetaModel& reply : MessageReplies) {
        if (reply.MessageKey == messageKey) replies.push_back(&reply);
    }
    if (replies.empty()) Log::Error("Can't find ReplyModels with key '{}'.", messageKey);
    return replies;
}

const MessageMetaModel* MessageMetaLibraryModel::GetGenericReplyModel() const {
    const auto replies = GetReplyModels(kGenericReplyKey);
    return replies.empty() ? nullptr : replies.front();
}

const MessageMetaModel* MessageMetaLibraryModel::GetNormalMessageReplyModel(const MessageLog& message, int option,
                                                                            int random) const {
    const MessageMetaModel* entry = GetModel(message);
    // The order of the tests protects the dereferences. An unknown message, no reply keys, an
    // option out of range or an empty key all lead to the generic group. With two keys of which
    // the second is empty, option 0 uses its own group, while options 1 and 2 get generic replies.
    const bool hasKey = entry && entry->ReplyKeys && option >= 0 && option < std::ssize(*entry->ReplyKeys) &&
                        !(*entry->ReplyKeys)[option].empty();
    const auto replies = GetReplyModels(hasKey ? (*entry->ReplyKeys)[option] : kGenericReplyKey);
    // An index outside the group gives null: with three replies, only 0 to 2 are valid.
    return random >= 0 && random < std::ssize(replies) ? replies[random] : nullptr;
}

MessageMetaLibraryModel::NextMessage MessageMetaLibraryModel::GetNextMessageFromSender(MessagingStatus& status,
                                                                                       int sender) const {
    std::vector<const MessageMetaModel*> script;
    for (const MessageMetaModel& entry : Messages) {
        if (entry.Sender == sender && entry.Type != MessageType::DAILY) script.push_back(&entry);
    }
    const MessageLog* last = LastScriptedMessage(*status.GameState, sender);
    // With no earlier message, or one that matches no entry of the script, nothing is found and
    // the loop below starts from the beginning.
    const auto received =
        std::ranges::find_if(script, [&](const auto* entry) { return last && entry->Matches(*last); });

    for (auto next = received == script.end() ? script.begin() : received + 1; next != script.end(); ++next) {
        const MessageMetaModel& entry = **next;
        // Conditions come first because ShouldTrigger can start a drawing count in `status`; that
        // must not happen while the conditions still fail.
        if (entry.CheckConditions(status) && entry.ShouldTrigger(status)) return {&entry, &entry == script.back()};
        // Say A was received, B is optional and C is not. If B is not due, C is tried; if C is not
        // due either, the search ends and nothing after C can overtake it.
        if (entry.Type != MessageType::OPTIONAL) break;
    }
    return {};
}

std::optional<std::string> MessageMetaLibraryModel::GetDialyMessage(bool firstTime, int day,
                                                                    std::string_view reward) const {
    const auto opening = TextOf(firstTime ? "daily-welcome" : day == 1 ? "daily-streak-ended" : "daily-streak");
    // Looked up before either result is tested, so if both texts are missing, both are logged.
    const auto gift = TextOf("daily-reward-" + Utf8::ToLower(reward));
    if (!opening || !gift) return std::nullopt;
    // Filled in after joining, so the day can stand in either part. On day 3 of a streak,
    // "daily-streak" is joined to the reward's text and 3 is put in.
    return FillPlaceholders(*opening + " " + *gift, {ToText(day)});
}

std::optional<std::string> MessageMetaLibraryModel::GetDailyMessageReply(std::string_view reward) const {
    // Despite the name, this text is looked up in Messages, not in MessageReplies.
    return TextOf("daily-reply-" + Utf8::ToLower(reward));
}

std::optional<std::string> MessageMetaLibraryModel::TextOf(std::string_view key) const {
    const MessageMetaModel* entry = GetModel(key);
    if (!entry) return std::nullopt;
    return entry->LocalizedMessage.GetTranslation(GetLanguage());
}

}  // namespace wf
