#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace wf {

/// A character with what the tags around it ask for.
struct StyledCharacter {
    char32_t Code = 0;
    bool Bold = false;
    bool Italic = false;
    std::optional<float> Size;
    std::optional<Color> Tint;
};

using StyledText = std::vector<StyledCharacter>;

/// Every character as it stands: the form for anything a player wrote.
StyledText ParsePlainText(std::string_view text);

/// Applies `<b>`, `<i>`, `<size=N>` and `<color=…>`. Anything else between angle brackets, and a closing tag that
/// closes nothing, is ordinary text; a tag left open reaches to the end.
StyledText ParseRichText(std::string_view text);

}  // namespace wf
