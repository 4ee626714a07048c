#pragma once

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace wf {

class TextLayout;

/// How a text is inked.
struct TextInk {
    Color Fill{1.f, 1.f, 1.f, 1.f};
    Color Outline{0.f, 0.f, 0.f, 1.f};
    float OutlineWidth = 0.f;  ///< in the units of the layout
};

struct TextPicture {
    Picture Image;  ///< the letters on a clear ground, with a narrow margin; empty when the text leaves no ink
    Rect Area;      ///< what the picture covers, in the layout's coordinates
};

/// Draws a text at `pixelsPerUnit`, or coarser when a side of the picture would pass 2048 pixels.
TextPicture RasterizeText(const TextLayout& layout, const TextInk& ink = {}, float pixelsPerUnit = 1.f);

}  // namespace wf
