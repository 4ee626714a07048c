/*
 * Replaces sequences of characters in a styled text and moves some replacements around the
 * syllable they belong to. Add records the entries along with their first characters and greatest
 * length, which let Apply skip text that cannot match and bound the search. Apply reads the input
 * once from left to right and builds a separate result, so a replacement is not matched again.
 */
#include "engine/text/glyph_map.h"

#include <utf8proc.h>

#include <algorithm>

namespace wf {
namespace {

constexpr int kNuktaClass = 7;
constexpr int kViramaClass = 9;

/// Mapped characters that have yet to move.
struct Sign {
    // Counted in the result of Apply, not in its input.
    size_t Begin = 0;
    size_t Length = 0;
};

const utf8proc_property_t& Properties(const StyledCharacter& character) {
    return *utf8proc_get_property(static_cast<utf8proc_int32_t>(character.Code));
}

bool IsLetter(const StyledCharacter& character) {
    return Properties(character).category == UTF8PROC_CATEGORY_LO;
}

bool IsMark(const StyledCharacter& character) {
    const auto category = Properties(character).category;
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC;
}

/// The end of the conjunct that starts at `at`: letters, each with its nukta, joined by viramas.
size_t ConjunctEnd(const StyledText& text, size_t at) {
    // Letter, nukta, virama, letter, vowel sign: the end is 4, before the vowel sign. If no letter
    // stands at the start, the end is the start and nothing moves.
    while (at < text.size() && IsLetter(text[at])) {
        ++at;
        if (at < text.size() && Properties(text[at]).combining_class == kNuktaClass) ++at;
        if (at == text.size() || Properties(text[at]).combining_class != kViramaClass) break;
        ++at;
    }
    return at;
}

/// Moves the last `length` characters in front of the letter, with its marks, that precedes them.
void MoveBeforeSyllable(StyledText& text, size_t length) {
    const auto sign = text.end() - static_cast<ptrdiff_t>(length);
    auto start = sign;
    while (start != text.begin() && IsMark(start[-1])) --start;
    // With letter, mark, sign, the sign goes to the front. Just one letter is crossed, and without
    // one the sign stays.
    if (start != text.begin() && IsLetter(start[-1])) std::rotate(start - 1, sign, text.end());
}

void MoveAfterSyllable(StyledText& text, const Sign& sign) {
    const auto at = [&text](size_t index) { return text.begin() + static_cast<ptrdiff_t>(index); };
    const size_t end = sign.Begin + sign.Length;
    // Swaps the sign with the conjunct behind it; the length of the text does not change.
    std::rotate(at(sign.Begin), at(end), at(ConjunctEnd(text, end)));
}

}  // namespace

void GlyphMap::Add(std::u32string from, std::u32string to, GlyphOrder order) {
    // An empty sequence has no first character to record, and a match must move Apply forward.
    if (from.empty()) return;
    longest = std::max(longest, from.size());
    firsts.insert(from.front());
    // The first entry for a sequence wins. This comes last because it may move the sequence away.
    entries.try_emplace(std::move(from), Entry{std::move(to), order});
}

GlyphMap::Entries::const_iterator GlyphMap::LongestMatch(const StyledText& text, size_t at) const {
    if (!firsts.contains(text[at].Code)) return entries.end();
    std::u32string key;
    for (size_t i = at; i < std::min(text.size(), at + longest); ++i) key += text[i].Code;
    // Shortened from the end, so the longest entry wins: with "ab" and "abc" in the map, "abcd"
    // matches "abc".
    for (; !key.empty(); key.pop_back()) {
        if (const auto entry = entries.find(key); entry != entries.end()) return entry;
    }
    return entries.end();
}

StyledText GlyphMap::Apply(StyledText text) const {
    // Most texts hold nothing that a map replaces: they pass through without a copy.
    const auto mayMatch = [this](const StyledCharacter& character) { return firsts.contains(character.Code); };
    if (entries.empty() || std::ranges::none_of(text, mayMatch)) return text;

    StyledText result;
    std::vector<Sign> earlySigns;
    for (size_t at = 0; at < text.size();) {
        const auto match = LongestMatch(text, at);
        if (match == entries.end()) {
            result.push_back(text[at++]);
            continue;
        }
        const Entry& entry = match->second;
        // Noted before the characters are added, when the size of the result is where they will
        // begin.
        if (entry.Order == GlyphOrder::AfterSyllable) earlySigns.push_back({result.size(), entry.To.size()});
        // Every new character copies the style of the first one matched. An empty replacement
        // deletes the sequence.
        for (const char32_t code : entry.To) result.emplace_back(text[at]).Code = code;
        // The syllable in front is already in the result, so this move need not wait.
        if (entry.Order == GlyphOrder::BeforeSyllable) MoveBeforeSyllable(result, entry.To.size());
        at += match->first.size();
    }
    // Only now is each syllable complete.
    for (const Sign& sign : earlySigns) MoveAfterSyllable(result, sign);
    return result;
}

}  // namespace wf
