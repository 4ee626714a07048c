#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"

// Places and lengths count code points.
namespace wf {

class Text;

namespace TextHelper {

/// In world space, clockwise from the top left; none for a character that is not shown.
std::optional<std::array<Vec3, 4>> GetCharacterVertices(const Text& text, int charIndex);
/// Around the corners of those characters that are shown; all zero when none is.
Rect GetWordRect(const Text& text, int startIndex, int length);

}  // namespace TextHelper

namespace TextComponentExtensions {

/// At the end of the frame, cuts a text that has more lines and marks the cut with "...".
Routine EnforceMaxLines(Handle<Text> text, int maxLines);
/// At the end of the frame, gives every text the size of the one that had to shrink most to fit, so that the labels
/// of a row of buttons read as one.
Routine FitAlike(std::vector<Handle<Text>> texts);

}  // namespace TextComponentExtensions

namespace StringHelper {

struct Word {
    int StartIndex = 0;
    int Length = 0;
    std::string Text;

    bool operator==(const Word&) const = default;
};

/// Splits at every space; two spaces have an empty word between them.
std::vector<Word> GetWords(std::string_view value);

/// Replaces every occurrence from left to right. What a replacement puts in is not searched again, so `to` may hold
/// `from`; an empty `from` changes nothing.
template <class Char>
void ReplaceAll(std::basic_string<Char>& text, std::type_identity_t<std::basic_string_view<Char>> from,
                std::type_identity_t<std::basic_string_view<Char>> to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace StringHelper

namespace ExtraStringExtensions {

/// Occurrences do not overlap. Throws `std::invalid_argument` for an empty `value`.
std::vector<int> AllIndexesOf(std::string_view str, std::string_view value);

}  // namespace ExtraStringExtensions

}  // namespace wf
