#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/enum.h"
#include "engine/text/rich_text.h"

namespace wf {

/// Where a mapped sign belongs in Unicode order, for layouts that store signs in the order they are drawn.
WF_ENUM(GlyphOrder, InPlace, AfterSyllable, BeforeSyllable);

/// Gives a Unicode font a legacy layout: turns text in that layout into the Unicode that the font can shape.
class GlyphMap {
public:
    /// The first entry for a sequence holds.
    void Add(std::u32string from, std::u32string to, GlyphOrder order = GlyphOrder::InPlace);

    /// The longest matching entry wins at each place; characters without an entry pass through.
    StyledText Apply(StyledText text) const;

private:
    struct Entry {
        std::u32string To;
        GlyphOrder Order = GlyphOrder::InPlace;
    };
    using Entries = std::map<std::u32string, Entry>;

    Entries::const_iterator LongestMatch(const StyledText& text, size_t at) const;

    Entries entries;
    /// The characters that some entry begins with: most text has none of them, and is looked up no further.
    std::set<char32_t> firsts;
    size_t longest = 0;
};

}  // namespace wf
