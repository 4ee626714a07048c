#pragma once

#include "engine/render/picture.h"

namespace wf::TextureHelper {

/// Nearest-neighbour scaling, which starts at pixel (0, 0) and invents no colours. The rows are shared among the
/// processor's cores; the call returns when all are done.
Picture PointScale(const Picture& source, int newWidth, int newHeight);

}  // namespace wf::TextureHelper
