#pragma once

#include <vector>

#include "graffiti/mode/brush.h"
#include "graffiti/surface/color_match.h"

namespace wf {

struct ColorData {
    wf::Color Color;
    int Pack = 0;

    void Describe(Fields& f);
};

/// The resource "Other/GraffitiColorLibrary".
struct GraffitiColorLibrary {
    static constexpr int kNoPack = -1;

    static Asset<GraffitiColorLibrary> Get();

    /// The packs that need no unlocking.
    std::vector<int> BasePacks;
    /// In the order of the drawer.
    std::vector<ColorData> Colors;

    bool IsBasePackColor(const ColorData& entry) const;
    /// That of the last entry with this colour, or `kNoPack`.
    int PackOf(Color color) const;
    /// The colours of a pack in the order of the drawer; none for a pack that has none.
    std::vector<wf::Color> GetColorPack(int pack) const;

    void Describe(Fields& f);
};

/// The resource "Other/GraffitiBrushLibrary". Saves refer to a brush by its index, so new ones go at the end.
struct GraffitiBrushLibrary {
    static Asset<GraffitiBrushLibrary> Get();

    std::vector<BrushType> Brushes;

    void Describe(Fields& f);
};

}  // namespace wf
