#pragma once

#include <vector>

#include "engine/core/resources.h"

namespace wf {

class Font;

struct GraffitiFont {
    Asset<wf::Font> Font;
    bool DefaultFont = false;

    void Describe(Fields& f);
};

/// The resource "Other/GraffitiFontLibrary": the fonts of a tag, of which there is at least one.
struct GraffitiFontLibrary {
    static Asset<GraffitiFontLibrary> Get();

    std::vector<GraffitiFont> Fonts;

    /// Of the last font that is marked as the default, or else the first.
    int DefaultIndex() const;

    void Describe(Fields& f);
};

}  // namespace wf
