#include "gamedata/xml/xml_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/utf8.h"

namespace wf {
namespace {

struct Entity {
    std::string_view name;
    char character;
};
constexpr Entity kEntities[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
constexpr size_t kLongestReference = 12;
constexpr uint32_t kLastCodePoint = 0x10FFFF;
constexpr size_t kFractionDigits = 6;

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

/// In `shape`, '0' stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape, [](char c, char s) { return s == '0' ? c >= '0' && c <= '9' : c == s; });
}

/// Takes ".123" off the front, if it is there.
std::chrono::microseconds TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return {};
    const size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    std::string digits(text.substr(1, end - 1));
    digits.resize(kFractionDigits, '0');
    text.remove_prefix(end);
    return std::chrono::microseconds(*ParseAs<int>(digits));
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
        Utf8::Append(out, codePoint.value_or(U'&'));
        if (codePoint) text.remove_prefix(end + 1);
    }
    return out += text;
}

bool Codec<DateTime>::Parse(std::string_view text, DateTime& value) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    text = Utf8::Trim(text);
    if (!HasShape(text.substr(0, kShape.size()), kShape)) return false;
    const auto number = [&](size_t at, size_t digits) { return *ParseAs<int>(text.substr(at, digits)); };
    const auto time =
        CivilTime{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)}.ToDateTime();

    text.remove_prefix(kShape.size());
    const auto fraction = TakeFraction(text);
    const bool isZone = text.empty() || text == "Z" || HasShape(text, "+00:00") || HasShape(text, "-00:00");
    if (!time || !isZone) return false;
    value = *time + fraction;
    return true;
}

std::string Codec<DateTime>::Format(const DateTime& value) {
    const CivilTime t = CivilTime::From(value);
    const auto fraction = value - std::chrono::floor<std::chrono::seconds>(value);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}", t.Year, t.Month, t.Day, t.Hour,
                                   t.Minute, t.Second, fraction.count());
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace wf
