/*
 * Turns the "name:value" rule texts of a message into typed triggers and conditions, and tests
 * them against the game state. ParseTriggersAndConditions must run first: until then the parsed
 * maps are empty, and an empty map counts as fulfilled. The kind assigned to a rule decides which
 * type its value is stored as, and the tests read back that same type. A message is due when all
 * its conditions hold and all its triggers fire.
 */
#include "gamedata/libraries/message_meta_model.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "framework/helpers/find.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/libraries/enum_names.h"
#include "gamedata/libraries/messaging_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/xml/xml_text.h"

namespace wf {
namespace {

using RuleValue = MessageMetaModel::RuleValue;

constexpr int kSecondsPerMinute = 60;

// Ignored rules are dropped without complaint, while Refused ones make parsing fail. The other
// kinds name the type in which the value is stored.
enum class ValueKind { Ignored, Refused, Integer, Text, Date };

// Must agree with the std::get calls in Fires, as a value stored under another type would throw
// there. Unlisted triggers are skipped, so they never hold a message back.
ValueKind KindOf(MessageTrigger trigger) {
    switch (trigger) {
        case MessageTrigger::Level:
        case MessageTrigger::Drawing: return ValueKind::Integer;
        case MessageTrigger::Block:
        case MessageTrigger::Phase:
        case MessageTrigger::Message: return ValueKind::Text;
        case MessageTrigger::Date: return ValueKind::Date;
        default: return ValueKind::Ignored;
    }
}

// The counterpart for Holds. Here an unlisted condition is refused, so a message is not sent with
// a requirement left out.
ValueKind KindOf(MessageCondition condition) {
    switch (condition) {
        case MessageCondition::MinLevel:
        case MessageCondition::PlayedMinutes:
        case MessageCondition::CollectedPages: return ValueKind::Integer;
        case MessageCondition::VisitedBlock:
        case MessageCondition::VisitedPhase:
        case MessageCondition::HasReadMessage: return ValueKind::Text;
        case MessageCondition::MinDate: return ValueKind::Date;
        default: return ValueKind::Refused;
    }
}

/// Exactly "12/31/2021".
std::optional<DateTime> ParseShortDate(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    // The parts are rearranged for the parser: "12/31/2021" becomes "2021-12-31T00:00:00". A date
    // without leading zeros, such as "1/5/2021", has already been rejected by its length.
    return ParseAs<DateTime>(fmt::format("{}-{}-{}T00:00:00", text.substr(6), text.substr(0, 2), text.substr(3, 2)));
}

std::optional<RuleValue> ParseValue(ValueKind kind, std::string_view text) {
    if (kind == ValueKind::Integer) return ParseAs<int>(text);
    if (kind == ValueKind::Date) return ParseShortDate(text);
    if (kind == ValueKind::Text && !text.empty()) return std::string(text);
    // Reached by empty texts and by refused kinds, which the caller reports as a bad value.
    return std::nullopt;
}

/// What the log calls each way in which a rule can be wrong.
struct Complaints {
    // `shape` stands for a text without exactly one colon, `name` for an unknown rule, and `value`
    // for a value that does not parse or a rule given twice.
    std::string_view shape, name, value;
};
constexpr Complaints kTriggerComplaints{"triggers for", "trigger enum", "trigger identifier"};
constexpr Complaints kConditionComplaints{"conditions for lenght != 2", "MessageCondition enum",
                                          "condition identifier"};

// Fills `rules` from the texts and returns whether all were accepted; a message without texts
// passes. Faulty shapes and names are logged and the loop goes on, so one run can report several,
// but a bad value ends it at once. After false, `rules` may be partly filled.
template <class Rule>
bool ParseRules(const std::optional<std::vector<std::string>>& texts, std::map<Rule, RuleValue>& rules,
                std::string_view key, const Complaints& complaints) {
    // Makes a repeated parse possible; rules left from an earlier run would be taken for
    // duplicates.
    rules.clear();
    if (!texts) return true;
    bool isParsed = true;
    const auto complain = [&](std::string_view complaint, std::string_view detail) {
        Log::Info("MessageMetaLibrary Error: Could not parse {} {}{}", complaint, key, detail);
        // Assigns and returns false in one step, so that a caller can return the result directly.
        return isParsed = false;
    };

    for (const std::string_view text : *texts) {
        if (std::ranges::count(text, ':') != 1) {
            complain(complaints.shape, "");
            continue;
        }
        const std::string_view name = text.substr(0, text.find(':'));
        // For "MinLevel:5" the name has 8 characters, so the value starts at position 9 and is
        // "5".
        const std::string_view valueText = text.substr(name.size() + 1);
        const auto number = ParseAs<int>(name);
        // A rule may also be given by its number. The cast does not check that the number belongs
        // to an enumerator; an unknown one falls to the default in KindOf, which ignores a trigger
        // and refuses a condition.
        const std::optional<Rule> rule = number ? static_cast<Rule>(*number) : EnumeratorIgnoringCase<Rule>(name);
        if (!rule) {
            complain(complaints.name, fmt::format(" value: {}", name));
            continue;
        }
        // Comes before the value is parsed, so an ignored trigger may carry any value or occur
        // twice.
        if (KindOf(*rule) == ValueKind::Ignored) continue;
        const auto value = ParseValue(KindOf(*rule), valueText);
        // emplace does not overwrite, so a second rule of the same name fails the parse instead of
        // silently replacing the first.
        if (!value || !rules.emplace(*rule, *value).second) {
            return complain(complaints.value, fmt::format(" {} value: {}", ToText(*rule), valueText));
        }
    }
    return isParsed;
}

// Local time cut to midnight, the form in which parsed dates are stored; with the time of day left
// in, the equality test for the Date trigger would almost never succeed.
DateTime Today() {
    return floor<std::chrono::days>(Clock::LocalNow());
}

bool EqualsIgnoringCase(std::string_view text, const RuleValue& value) {
    return Utf8::ToLower(text) == Utf8::ToLower(std::get<std::string>(value));
}

// Number and date conditions are lower bounds, so once reached they hold for higher values too.
bool Holds(MessageCondition condition, const RuleValue& value, const GameStateModel& state) {
    switch (condition) {
        case MessageCondition::MinLevel: return state.XP.CurrentLevel() >= std::get<int>(value);
        case MessageCondition::VisitedBlock: return state.HasVisitedBlock(std::get<std::string>(value));
        case MessageCondition::VisitedPhase: return state.HasVisitedPhase(std::get<std::string>(value));
        case MessageCondition::MinDate: return Today() >= std::get<DateTime>(value);
        case MessageCondition::HasReadMessage: {
            const auto* log = FindBy(state.MessageLogs, &MessageLog::MessageKey, std::get<std::string>(value));
            // A message that was received but not yet seen does not count as read.
            return log && (*log)->IsSeen;
        }
        // For a value of 3, 179 seconds are not enough and 180 are.
        case MessageCondition::PlayedMinutes: return state.secondsPlayed / kSecondsPerMinute >= std::get<int>(value);
        case MessageCondition::CollectedPages: return state.Journal.GetCollectedPageCount() >= std::get<int>(value);
        default: return true;
    }
}

// Unlike the conditions, Level and Date must match exactly: a trigger for level 5 no longer fires
// at level 6.
bool Fires(MessageTrigger trigger, const RuleValue& value, MessagingStatus& status, int sender) {
    const GameStateModel& state = *status.GameState;
    switch (trigger) {
        case MessageTrigger::Level: return state.XP.CurrentLevel() == std::get<int>(value);
        case MessageTrigger::Block: return EqualsIgnoringCase(state.CurrentBlock, value);
        case MessageTrigger::Phase: return EqualsIgnoringCase(state.CurrentPhase, value);
        case MessageTrigger::Date: return Today() == std::get<DateTime>(value);
        case MessageTrigger::Message:
            return std::ranges::any_of(state.MessageLogs, [&](const auto& log) {
                return log->IsSeen && log->MessageKey == std::get<std::string>(value);
            });
        case MessageTrigger::Drawing: {
            // The first check for a sender only starts the count at zero and does not fire, even
            // for a value of 0. Later checks compare the count. This insertion is why `status` is
            // not const.
            const auto [count, isNew] = status.DrawingsSinceLastMessageFrom.try_emplace(sender, 0);
            return !isNew && count->second >= std::get<int>(value);
        }
        default: return true;
    }
}

}  // namespace

// The position in the list is the sender's number, so reordering the names would change it: "pax"
// gives 2. The comparison is case-sensitive, and an unknown name gives -1.
int MessageHelper::SenderNameToIndex(std::string_view name) {
    constexpr std::array<std::string_view, 4> kNames{"tyler", "maize", "pax", "pigeon"};
    const auto found = std::ranges::find(kNames, name);
    return found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

bool MessageMetaModel::ParseTriggersAndConditions() {
    // Both results are taken before they are combined, so faulty triggers do not keep faulty
    // conditions from being logged.
    const bool hasTriggers = ParseRules(Triggers, ParsedTriggers, MessageKey, kTriggerComplaints);
    const bool hasConditions = ParseRules(Conditions, ParsedConditions, MessageKey, kConditionComplaints);
    return hasTriggers && hasConditions;
}

bool MessageMetaModel::CheckConditions(const MessagingStatus& status) const {
    return std::ranges::all_of(ParsedConditions,
                               [&](const auto& rule) { return Holds(rule.first, rule.second, *status.GameState); });
}

bool MessageMetaModel::ShouldTrigger(MessagingStatus& status) const {
    // No early stop, so that a drawing count starts even while another trigger fails.
    bool firesAll = true;
    for (const auto& [trigger, value] : ParsedTriggers) firesAll &= Fires(trigger, value, status, Sender);
    return firesAll;
}

// A message with a Date trigger is stamped with midnight of that date, others with the current
// time. The fields that Matches compares are copied unchanged, so the log can later be traced back
// to this entry.
MessageLog MessageMetaModel::ToLog() const {
    const auto date = ParsedTriggers.find(MessageTrigger::Date);
    const DateTime arrival = date == ParsedTriggers.end() ? Clock::LocalNow() : std::get<DateTime>(date->second);
    return {.MessageKey = MessageKey,
            .Sender = Sender,
            .FromPlayer = Type == MessageType::REPLY,
            .Date = DateTimeHelper::ToUnixTime(arrival),
            .Type = Type,
            .ReplyType = ReplyType,
            .Reward = RewardIdentifier,
            .RewardType = RewardType};
}

// The key alone is not enough, since entries may share it and differ in sender, type or reply
// type.
bool MessageMetaModel::Matches(const MessageLog& log) const {
    return log.Sender == Sender && log.Type == Type && log.MessageKey == MessageKey && log.ReplyType == ReplyType;
}

// The parsed maps are not listed, so reading a library fills only the rule texts and the maps have
// to be built afterwards.
void MessageMetaModel::Describe(Fields& f) {
    f("@Sender", Sender);
    f("@MessageKey", MessageKey);
    f("@Type", Type);
    f("@ReplyType", ReplyType);
    f("@RewardType", RewardType);
    f("@RewardIdentifier", RewardIdentifier);
    f("@Timeout", Timeout);
    f("ReplyKeys", ReplyKeys);
    f("Triggers", Triggers);
    f("Conditions", Conditions);
    f("LocalizedMessage", LocalizedMessage);
}

}  // namespace wf
