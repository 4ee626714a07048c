/*
 * Turns UTF-8 text into characters that each carry the bold, italic, size and colour in force
 * where they stand. ParseRichText goes from one `<` to the next: it appends the text before the
 * bracket, then offers what follows it to OpenTags. That class keeps a stack for each kind of tag
 * and stamps the state of all four on the characters it appends, so text has to be appended before
 * the next tag is applied. ParsePlainText uses the same path with empty stacks.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/utf8.h"

namespace wf {
namespace {

// In bytes after the `<`, the `>` included, so a stray bracket costs only a short search.
constexpr size_t kLongestTag = 32;
constexpr float kLargestSize = 1000.f;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "000000"}, {"blue", "0000ff"}, {"brown", "a52a2a"},   {"cyan", "00ffff"},   {"gray", "808080"},
    {"green", "008000"}, {"grey", "808080"}, {"magenta", "ff00ff"}, {"orange", "ffa500"}, {"purple", "800080"},
    {"red", "ff0000"},   {"teal", "008080"}, {"white", "ffffff"},   {"yellow", "ffff00"},
};

// Without the size check, a lone quote would count as both the opening and the closing one.
std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseTagColor(std::string_view value) {
    for (const auto& [name, digits] : kNamedColors) {
        if (value == name) return Color::FromHex(digits);
    }
    return Color::FromHex(value);
}

// The whole value must be a number, so `12px` is refused. The negated comparison also refuses NaN,
// and 5000 becomes 1000.
std::optional<float> ParseTagSize(std::string_view value) {
    float size = 0.f;
    if (std::from_chars(value.begin(), value.end(), size).ptr != value.end() || !(size > 0.f)) return std::nullopt;
    return std::min(size, kLargestSize);
}

/// The tags that are open at a place in the text.
class OpenTags {
public:
    /// False when `tag`, the text between the brackets, means nothing here.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(bold, std::optional(true));
        if (tag == "i") return Open(italic, std::optional(true));
        if (tag.starts_with("size=")) return Open(sizes, ParseTagSize(ValueOf(tag)));
        if (tag.starts_with("color=")) return Open(colors, ParseTagColor(ValueOf(tag)));
        if (tag == "/b") return Close(bold);
        if (tag == "/i") return Close(italic);
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        return false;
    }

    void Append(std::string_view text, StyledText& result) const {
        for (const char32_t code : Utf8::Decode(text)) {
            result.push_back({code, !bold.empty(), !italic.empty(), Innermost(sizes), Innermost(colors)});
        }
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return Unquote(tag.substr(tag.find('=') + 1)); }

    // A value that could not be parsed leaves the stack alone, and the tag is then shown as text.
    template <typename T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // Closing brings back the enclosing value: after sizes 20 and 30, one `</size>` returns to 20.
    template <typename T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    template <typename T>
    static std::optional<T> Innermost(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    std::vector<bool> bold;
    std::vector<bool> italic;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

}  // namespace

StyledText ParsePlainText(std::string_view text) {
    StyledText result;
    result.reserve(text.size());
    OpenTags().Append(text, result);
    return result;
}

StyledText ParseRichText(std::string_view text) {
    StyledText result;
    OpenTags tags;
    for (size_t bracket = text.find('<'); bracket != text.npos; bracket = text.find('<')) {
        tags.Append(text.substr(0, bracket), result);
        text.remove_prefix(bracket + 1);

        const size_t length = text.substr(0, kLongestTag).find('>');
        if (length != text.npos && tags.Apply(text.substr(0, length))) {
            text.remove_prefix(length + 1);
        } else {
            // Only the bracket becomes text and the search goes on right behind it, so in `<<b>`
            // the second bracket still opens a bold tag.
            tags.Append("<", result);
        }
    }
    tags.Append(text, result);
    return result;
}

}  // namespace wf
