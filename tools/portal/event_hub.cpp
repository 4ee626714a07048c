/*
 * Takes analytics entries over HTTP and inserts them into "events". IssueToken builds a signed
 * Authorization value, and Receive admits an entry only if IsAuthorized can rebuild the same
 * signature from the value's own fields. Both sides share the Signature method, so a change to its
 * text makes tokens already issued invalid.
 */
#include "portal/event_hub.h"

#include <fmt/format.h>

#include "portal/database.h"
#include "portal/json.h"

namespace wf::portal {
namespace {

// The misspelling is part of the address that clients use.
constexpr std::string_view kPublisherPath = "/anayltics/publishers/game";
// The trailing space belongs to the prefix: IsAuthorized cuts off exactly this length before it
// reads the fields.
constexpr std::string_view kScheme = "SharedAccessSignature ";
constexpr std::int64_t kTokenSeconds = 365 * 24 * 60 * 60;
// A journal entry may carry a picture.
constexpr std::size_t kMaxEntryBytes = 8 << 20;

/// The HTTP library undoes the escapes in headers, and a form would read a bare plus sign as a space.
std::string WithPlusSignsEscaped(std::string_view text) {
    // "sig=a+b" becomes "sig=a%2bb", which Form turns back into "a+b". Without this step a
    // signature in plain Base64 would fail whenever it contains a plus.
    std::string escaped;
    for (const char c : text) escaped += c == '+' ? "%2b" : std::string(1, c);
    return escaped;
}

}  // namespace

EventHub::EventHub(Database& database, const Settings& settings, Router& router)
    : database(database), settings(settings), signer(database, "event-hub") {
    router.Add("POST", fmt::format("{}/messages", kPublisherPath), std::bind_front(&EventHub::Receive, this),
               kMaxEntryBytes);
}

std::string EventHub::IssueToken(std::string_view origin) const {
    const std::string resource = fmt::format("{}{}", origin, kPublisherPath);
    const std::int64_t expiry = settings.Now() + kTokenSeconds;
    return fmt::format("{}sr={}&sig={}&se={}&skn=send", kScheme, PercentEncode(resource),
                       PercentEncode(Signature(resource, expiry)), expiry);
}

Reply EventHub::Receive(const Request& request) {
    if (!IsAuthorized(request.Authorization)) throw Refusal(kUnauthorized, "unauthorized");
    const Json entry = ParseObject(request.Body);
    const auto data = entry.find("data");
    // The end check must come first, as the iterator cannot be dereferenced there.
    if (data == entry.end() || !data->is_object()) throw Refusal(kBadRequest, "data must be an object");
    database.Execute("INSERT INTO events (received_at, category, subcategory, data) VALUES (?, ?, ?, ?)",
                     settings.Now(), RequireText(entry, "Category"), RequireText(entry, "Subcategory"), data->dump());
    return {kCreated, ""};
}

bool EventHub::IsAuthorized(std::string_view authorization) const {
    if (!authorization.starts_with(kScheme)) return false;
    const Form token(WithPlusSignsEscaped(authorization.substr(kScheme.size())));
    // A missing field or a malformed expiry throws a Refusal with status 400, while a wrong
    // signature or a past expiry returns false and ends as 401.
    const std::int64_t expiry = ParseInteger(token.Require("se"));
    return SameSecret(token.Require("sig"), Signature(token.Require("sr"), expiry)) && settings.Now() < expiry;
}

std::string EventHub::Signature(std::string_view resource, std::int64_t expiry) const {
    // The resource is escaped here from its plain form, which IssueToken has at hand and
    // IsAuthorized gets by decoding. Both therefore sign the same text, whatever case of hex
    // digits the client sent.
    return ToBase64(signer.Sign(fmt::format("{}\n{}", PercentEncode(resource), expiry)));
}

}  // namespace wf::portal
