/*
 * Escapes and unescapes XML text and converts DateTime to and from its XML Schema form. Writing
 * and reading share one entity table, so a name that escaping emits is one that unescaping knows.
 * The date codec leaves the real parsing to IsoTime and only adapts the zone suffix around it.
 */
#include "gamedata/xml/xml_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/utf8.h"
#include "engine/net/iso_time.h"

namespace wf {
namespace {

struct Entity {
    std::string_view name;
    char character;
};
constexpr Entity kEntities[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
constexpr size_t kLongestReference = 12;
constexpr uint32_t kLastCodePoint = 0x10FFFF;
constexpr size_t kDateLength = std::string_view("2021-12-31").size();

// XML readers turn a raw tab or line break in an attribute into a space, so there they are
// escaped. A carriage return falls below ' ' and is escaped in both places. The unsigned parameter
// keeps UTF-8 bytes from 0x80 up out of that range.
bool NeedsEscape(unsigned char byte, XmlText::Place place) {
    if (byte == '\n' || byte == '\t' || byte == '"') return place == XmlText::Place::Attribute;
    return byte < ' ' || byte == '&' || byte == '<' || byte == '>';
}

/// `name` is what stands between '&' and ';'.
std::optional<char32_t> ResolveReference(std::string_view name) {
    if (!name.starts_with('#')) {
        const auto entity = std::ranges::find(kEntities, name, &Entity::name);
        return entity == std::end(kEntities) ? std::nullopt : std::optional<char32_t>(entity->character);
    }
    const bool isHex = name.starts_with("#x");
    name.remove_prefix(isHex ? 2 : 1);
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(name.begin(), name.end(), number, isHex ? 16 : 10);
    if (error != std::errc() || end != name.end() || number > kLastCodePoint) return std::nullopt;
    return number;
}

}  // namespace

void XmlText::AppendEscaped(std::string& out, std::string_view text, Place place) {
    for (const char c : text) {
        if (!NeedsEscape(c, place)) {
            out += c;
        } else if (const auto entity = std::ranges::find(kEntities, c, &Entity::character);
                   entity != std::end(kEntities)) {
            out.append("&").append(entity->name).append(";");
        } else {
            out += fmt::format("&#x{:X};", static_cast<int>(c));
        }
    }
}

std::string XmlText::Unescape(std::string_view text) {
    std::string out;
    for (size_t at = text.find('&'); at != text.npos; at = text.find('&')) {
        out += text.substr(0, at);
        text.remove_prefix(at + 1);
        const size_t end = text.substr(0, kLongestReference).find(';');
        const auto codePoint = end == text.npos ? std::nullopt : ResolveReference(text.substr(0, end));
        // On a miss only the ampersand is consumed and the rest is searched again, so "&&lt;"
        // gives "&<".
        Utf8::Append(out, codePoint.value_or(U'&'));
        if (codePoint) text.remove_prefix(end + 1);
    }
    return out += text;
}

bool Codec<DateTime>::Parse(std::string_view text, DateTime& value) {
    text = Utf8::Trim(text);
    // The search starts behind the date, whose hyphens would otherwise pass for a zone:
    // "2021-12-31T09:30:00+02:00" leaves "2021-12-31T09:30:00".
    const std::string_view reading = text.substr(0, text.find_first_of("Z+-", kDateLength));
    const auto time = ParseAs<IsoTime>(std::string(reading) + "Z");
    // The full text is parsed as well when it has a zone, so a malformed zone fails even though
    // its offset is dropped.
    if (!time || (reading != text && !ParseAs<IsoTime>(text))) return false;
    value = time->Utc;
    return true;
}

std::string Codec<DateTime>::Format(const DateTime& value) {
    std::string text = ToText(IsoTime{value});
    const bool hasFraction = text.find('.') != text.npos;
    // With a fraction the trailing zeros go too, so ".2500Z" becomes ".25"; without one, only the
    // Z goes and seconds of "00" survive.
    return text.erase(text.find_last_not_of(hasFraction ? "0Z" : "Z") + 1);
}

}  // namespace wf
