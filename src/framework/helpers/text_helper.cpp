/*
 * Measures shown characters in world space, adjusts laid-out texts and finds words and substrings.
 * The two routines wait for the end of the frame before they read any layout, and hold handles
 * because a text may be gone by then. The string functions search in bytes but report positions in
 * code points, so the two counts must not be mixed.
 */
#include "framework/helpers/text_helper.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/utf8.h"
#include "engine/ui/text.h"

namespace wf {
namespace {

constexpr std::string_view kEllipsis = "...";

void DropLast(Text& text, size_t count) {
    const size_t length = Utf8::Length(text.GetText());
    // The cap keeps the unsigned subtraction from wrapping when more is to be dropped than is
    // there.
    text.SetText(std::string(Utf8::Prefix(text.GetText(), length - std::min(count, length))));
}

}  // namespace

std::optional<std::array<Vec3, 4>> TextHelper::GetCharacterVertices(const Text& text, int charIndex) {
    if (charIndex < 0 || charIndex >= text.VisibleCharacterCount()) return std::nullopt;
    const Vec2 min = text.CharacterBox(charIndex).Min();
    const Vec2 max = text.CharacterBox(charIndex).Max();
    const auto corner = [&](float x, float y) { return text.Object().TransformPoint({x, y, 0}); };
    return std::array{corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y), corner(min.x, min.y)};
}

Rect TextHelper::GetWordRect(const Text& text, int startIndex, int length) {
    std::optional<Bounds> bounds;
    for (int i = startIndex; i < startIndex + length; ++i) {
        const auto corners = GetCharacterVertices(text, i);
        if (!corners) continue;
        // The box starts at a real corner, since one starting at zero would stretch to the world's
        // origin.
        if (!bounds) bounds = {corners->front(), corners->front()};
        for (const Vec3& corner : *corners) bounds->Encapsulate(corner);
    }
    return bounds ? Rect::FromCorners(bounds->min, bounds->max) : Rect{};
}

Routine TextComponentExtensions::EnforceMaxLines(Handle<Text> text, int maxLines) {
    co_await WaitForEndOfFrame();
    if (!text || text->LineCount() <= maxLines) co_return;

    while (text->LineCount() > maxLines && !text->GetText().empty()) DropLast(*text, 1);
    // Drops four more code points and then adds three dots, so a text cut to 8 ends up as 4
    // characters and "...", 7 in all.
    DropLast(*text, kEllipsis.size() + 1);
    text->SetText(text->GetText() + std::string(kEllipsis));
}

Routine TextComponentExtensions::FitAlike(std::vector<Handle<Text>> texts) {
    co_await WaitForEndOfFrame();
    // The smallest size must be known before any text is changed, hence two passes. If every text
    // is gone, the starting value is never used.
    float size = std::numeric_limits<float>::max();
    for (const Handle<Text>& text : texts) {
        if (text) size = std::min(size, text->GetLayout().FontSize());
    }
    for (const Handle<Text>& text : texts) {
        if (text) text->SetFontSize(size);
    }
}

std::vector<StringHelper::Word> StringHelper::GetWords(std::string_view value) {
    std::vector<Word> words;
    int start = 0;
    while (true) {
        // Without a space `find` gives `npos` and the word is the whole rest, which ends the loop.
        // "ab", two spaces and "c" give words at 0, 3 and 4, the middle one empty. An empty input
        // gives one empty word.
        const std::string_view word = value.substr(0, value.find(' '));
        const int length = static_cast<int>(Utf8::Length(word));
        words.push_back({start, length, std::string(word)});
        if (word.size() == value.size()) return words;
        start += length + 1;
        value.remove_prefix(word.size() + 1);
    }
}

std::vector<int> ExtraStringExtensions::AllIndexesOf(std::string_view str, std::string_view value) {
    // An empty string is found everywhere and would not move the search on, so the loop would
    // never end.
    if (value.empty()) throw std::invalid_argument("value: the string to find may not be empty");
    std::vector<int> indexes;
    // Going on behind the match keeps occurrences apart: "aa" in "aaaa" gives 0 and 2.
    for (size_t at = str.find(value); at != str.npos; at = str.find(value, at + value.size())) {
        indexes.push_back(static_cast<int>(Utf8::Length(str.substr(0, at))));
    }
    return indexes;
}

}  // namespace wf
