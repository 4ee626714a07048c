/*
 * Converts between the portal's JSON and the game's values. The readers parse a body into an
 * object, look members up without regard to case, and return nothing if a required one is missing
 * or of the wrong kind, so a caller gets a whole answer or none. A bad time is the exception: it
 * becomes EarliestDate and the rest of the answer stands. Pictures travel as PNG in Base64, sent
 * without alpha and made opaque on arrival.
 */
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/net/crypto.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "social/sharedwalls/shared_wall_service.h"

namespace wf {

void CreateWallData::Describe(Fields& f) {
    f("result", result);
    f("id", id);
}

void ConnectToWallData::Describe(Fields& f) {
    f("result", result);
    f("id", id);
    f("userCount", userCount);
}

void LockWallData::Describe(Fields& f) {
    f("result", result);
    f("id", id);
}

void UserCountWallData::Describe(Fields& f) {
    f("id", id);
    f("userCount", userCount);
}

WallTextureData::WallTextureData(std::string sessionId, const Texture& picture)
    : texture(Base64::Encode(picture.GetPicture().EncodePng(PictureChannels::Rgb))), id(std::move(sessionId)) {}

void WallTextureData::Describe(Fields& f) {
    f("texture", texture);
    f("id", id);
}

namespace SharedWallWire {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, since std::equal reads as many characters of b as a has. The
    // casts are needed because tolower is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A plain search, because the library's own lookup is case-sensitive. Keys are sorted, so "ID"
// wins over "id" if both are there. The result points into the object and must not outlive it.
const Json* Member(const Json& object, std::string_view name) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameIgnoringCase(it.key(), name)) return &*it;
    return nullptr;
}

// Numbers are refused: 1 is neither true nor false here.
std::optional<bool> Flag(const Json* value) {
    if (!value) return std::nullopt;
    if (value->is_boolean()) return value->get<bool>();
    if (!value->is_string()) return std::nullopt;
    const std::string& text = value->get_ref<const std::string&>();
    if (SameIgnoringCase(text, "true")) return true;
    if (SameIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

/// None for an array or object: writing out hostile nesting would overflow the stack.
std::optional<std::string> Text(const Json* value) {
    if (!value || value->is_structured()) return std::nullopt;
    // Null counts as present but empty, so a session without a lock holder can still be read. A
    // number such as 42 becomes "42".
    return value->is_string() ? value->get<std::string>() : value->is_null() ? "" : value->dump();
}

bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + count, out);
    // All the characters must be used: "1a" stops after the 1 and fails.
    return error == std::errc() && end == first + count;
}

std::optional<Json> Object(std::string_view body) {
    // The false turns exceptions off, so malformed text yields a discarded value that the next
    // line catches.
    Json json = Json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

}  // namespace

DateTime EarliestDate() {
    return *CivilTime{}.ToDateTime();
}

DateTime ParseLockTime(std::string_view text) {
    CivilTime civil;
    // The length test comes first and makes the fixed positions valid: "2024-05-01T12:30:00" has
    // exactly 19 characters.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':' || !Digits(text, 0, 4, civil.Year) || !Digits(text, 5, 2, civil.Month) ||
        !Digits(text, 8, 2, civil.Day) || !Digits(text, 11, 2, civil.Hour) || !Digits(text, 14, 2, civil.Minute) ||
        !Digits(text, 17, 2, civil.Second) || civil.Hour > 23 || civil.Minute > 59 || civil.Second > 59)
        return EarliestDate();
    std::optional<DateTime> time = civil.ToDateTime();
    if (!time) return EarliestDate();
    size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // A dot must be followed by at least one digit.
        if (end == at + 1) return EarliestDate();
        // Fractions are dropped: the model keeps whole seconds.
        at = end;
    }
    if (at == text.size()) return *time;
    std::chrono::minutes offset{0};
    if (text.substr(at) != "Z") {
        int hours = 0, minutes = 0;
        if (text.size() != at + 6 || (text[at] != '+' && text[at] != '-') || text[at + 3] != ':' ||
            !Digits(text, at + 1, 2, hours) || !Digits(text, at + 4, 2, minutes))
            return EarliestDate();
        // "+02:00" gives 120 minutes, so 12:00 becomes 10:00 UTC below; "-05:30" gives -330, and
        // 12:00 becomes 17:30 UTC.
        offset = std::chrono::minutes(hours * 60 + minutes) * (text[at] == '-' ? -1 : 1);
    }
    return Clock::ToLocal(*time - offset);
}

std::optional<LockStatus> ReadLockStatus(std::string_view body) {
    const std::optional<Json> json = Object(body);
    if (!json) return std::nullopt;
    const std::optional<std::string> user = Text(Member(*json, "lockUserId"));
    const std::optional<std::string> stamp = Text(Member(*json, "lockTimestamp"));
    const std::optional<bool> locked = Flag(Member(*json, "lock"));
    // The id only has to be present; its value is not compared with the session asked for.
    if (!Member(*json, "id") || !user || !stamp || !locked) return std::nullopt;
    return LockStatus{.Locked = *locked, .LockUserId = *user, .LockTime = ParseLockTime(*stamp)};
}

std::optional<LockStatus> ReadUnlock(std::string_view body) {
    const std::optional<Json> json = Object(body);
    if (!json) return std::nullopt;
    const std::optional<std::string> stamp = Text(Member(*json, "lockTimestamp"));
    const std::optional<bool> locked = Flag(Member(*json, "lock"));
    // Tests that "result" can be read, not that it is true: an answer with false still returns a
    // status.
    if (!Member(*json, "id") || !stamp || !locked || !Flag(Member(*json, "result"))) return std::nullopt;
    return LockStatus{.Locked = *locked, .LockTime = ParseLockTime(*stamp)};
}

std::optional<std::pair<std::shared_ptr<Texture>, std::shared_ptr<Texture>>> DecodeWallPicture(
    std::string_view base64) {
    if (base64.empty()) return std::nullopt;
    const std::optional<std::string> bytes = Base64::Decode(base64);
    // Checked before decoding, so an image of another format is refused even if the decoder could
    // read it.
    if (!bytes || !bytes->starts_with(kPngSignature)) return std::nullopt;
    std::optional<Picture> picture = Picture::Decode(*bytes);
    if (!picture || picture->IsEmpty()) return std::nullopt;
    // Done before the two textures are made, so neither carries transparency.
    picture->MakeOpaque();
    return std::pair{std::make_shared<Texture>(*picture), std::make_shared<Texture>(*picture)};
}

}  // namespace SharedWallWire

}  // namespace wf
