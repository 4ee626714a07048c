/*
 * Gives access to the colour and brush libraries as named resources, and answers which pack a
 * colour is in and which colours a pack holds. The colour lookups scan `Colors` from front to back
 * on each call, so the order of the entries decides their results.
 */
#include "graffiti/palette/palette_libraries.h"

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace wf {

WF_RESOURCE(GraffitiColorLibrary);
WF_RESOURCE(GraffitiBrushLibrary);

void ColorData::Describe(Fields& f) {
    f("color", Color);
    f("pack", Pack);
}

Asset<GraffitiColorLibrary> GraffitiColorLibrary::Get() {
    return Asset<GraffitiColorLibrary>("Other/GraffitiColorLibrary");
}

bool GraffitiColorLibrary::IsBasePackColor(const ColorData& entry) const {
    return std::ranges::count(BasePacks, entry.Pack) > 0;
}

int GraffitiColorLibrary::PackOf(Color color) const {
    int pack = kNoPack;
    for (const ColorData& entry : Colors) {
        // There is no early exit, so a later match replaces an earlier one: the same colour in
        // pack 2 and then in pack 5 gives 5.
        if (IsSameColor(entry.Color, color)) pack = entry.Pack;
    }
    return pack;
}

std::vector<Color> GraffitiColorLibrary::GetColorPack(int pack) const {
    std::vector<Color> colors;
    for (const ColorData& entry : Colors) {
        if (entry.Pack == pack) colors.push_back(entry.Color);
    }
    return colors;
}

void GraffitiColorLibrary::Describe(Fields& f) {
    f("basePacks", BasePacks);
    f("colors", Colors);
}

Asset<GraffitiBrushLibrary> GraffitiBrushLibrary::Get() {
    return Asset<GraffitiBrushLibrary>("Other/GraffitiBrushLibrary");
}

void GraffitiBrushLibrary::Describe(Fields& f) {
    f("brushes", Brushes);
}

}  // namespace wf
