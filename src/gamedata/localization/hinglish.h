#pragma once

#include <string>
#include <string_view>

namespace wf {

namespace UnicodeToKrutidev {

/// Turns Devanagari into the legacy layout, whose glyphs sit on Latin code points in the order they are drawn.
std::string UnicodeToKrutiDev(std::string_view text);

}  // namespace UnicodeToKrutidev

/// The legacy layout's short i, as ToHinglishFontText leaves it: it stands before the letters whose vowel it is.
inline constexpr char32_t kHinglishShortI = 0xF000 + U'f';

/// The text as the font "Fonts/Hinglish" takes it. Devanagari words become the legacy layout, moved to the private-use
/// page U+F000 as in a symbol font; Latin words, punctuation, placeholders and tags stay, so they can share a text.
std::string ToHinglishFontText(std::string_view text);

}  // namespace wf
