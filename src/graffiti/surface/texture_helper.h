#pragma once

#include "engine/render/picture.h"

/// Rescaling in memory. The rows are shared among the processor's cores; a call returns when all are done.
namespace wf::TextureHelper {

/// Nearest-neighbour scaling, which starts at pixel (0, 0) and invents no colours.
Picture PointScale(const Picture& source, int newWidth, int newHeight);
/// Bilinear scaling whose first and last samples fall on the first and last pixels, so that a ramp stays a ramp.
Picture BilinearScale(const Picture& source, int newWidth, int newHeight);

}  // namespace wf::TextureHelper
