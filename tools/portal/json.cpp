/*
 * Writes JSON replies and checks the JSON that clients send, limiting its depth and the length of
 * its strings.
 */
#include "portal/json.h"

namespace wf::portal {
namespace {

constexpr int kMaxDepth = 8;
constexpr std::size_t kMaxTextBytes = 1024;

}  // namespace

Reply JsonReply(const Json& value, int status) {
    Reply reply{status, "", "application/json"};
    // Invalid UTF-8 is replaced, because dump would otherwise throw. In JSON a "!" can occur only
    // inside a string, so the escape below is always valid.
    for (const char c : value.dump(-1, ' ', false, Json::error_handler_t::replace)) {
        if (c == '!') {
            reply.Body += "\\u0021";
        } else {
            reply.Body += c;
        }
    }
    return reply;
}

Json ParseObject(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw Refusal(kBadRequest, "the body is nested too deeply");
        return true;
    };
    // With exceptions off, broken text yields a discarded value, which the object check below then
    // refuses.
    Json value = Json::parse(text, limitDepth, false);
    if (!value.is_object()) throw Refusal(kBadRequest, "the body is not a JSON object");
    return value;
}

std::string RequireText(const Json& object, const std::string& key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) throw Refusal(kBadRequest, key + " must be a string");
    std::string text = member->get<std::string>();
    // Counts bytes, not characters: 1024 pass, 1025 do not.
    if (text.size() > kMaxTextBytes) throw Refusal(kBadRequest, key + " is too long");
    return text;
}

}  // namespace wf::portal
