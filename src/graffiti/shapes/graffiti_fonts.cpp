/*
 * Loads the font library of tags and picks the index of its default font. With marks on fonts 1
 * and 3 the pick is 3; with no marks it is 0.
 */
#include "graffiti/shapes/graffiti_fonts.h"

#include "engine/text/font.h"

namespace wf {

WF_RESOURCE(GraffitiFontLibrary);

void GraffitiFont::Describe(Fields& f) {
    f("font", Font);
    f("defaultFont", DefaultFont);
}

Asset<GraffitiFontLibrary> GraffitiFontLibrary::Get() {
    return Asset<GraffitiFontLibrary>("Other/GraffitiFontLibrary");
}

int GraffitiFontLibrary::DefaultIndex() const {
    int index = 0;
    for (int i = 0; i < std::ssize(Fonts); ++i) {
        if (Fonts[i].DefaultFont) index = i;
    }
    return index;
}

void GraffitiFontLibrary::Describe(Fields& f) {
    f("fonts", Fonts);
}

}  // namespace wf
