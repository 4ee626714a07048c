#include "graffiti/surface/texture_helper.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace wf::TextureHelper {
namespace {

void PointScaleRows(const Picture& source, Picture& result, int start, int end) {
    for (int y = start; y < end; ++y) {
        const int row = y * source.Height() / result.Height();
        for (int x = 0; x < result.Width(); ++x) result.At(x, y) = source.At(x * source.Width() / result.Width(), row);
    }
}

void ThreadedScale(const Picture& source, Picture& result) {
    const int slices = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, result.Height());
    const int rows = result.Height() / slices;
    std::vector<std::jthread> workers;
    for (int slice = 0; slice < slices - 1; ++slice) {
        workers.emplace_back(PointScaleRows, std::cref(source), std::ref(result), slice * rows, (slice + 1) * rows);
    }
    PointScaleRows(source, result, (slices - 1) * rows, result.Height());
}

}  // namespace

Picture PointScale(const Picture& source, int newWidth, int newHeight) {
    if (source.Width() == newWidth && source.Height() == newHeight) return source;
    Picture result(newWidth, newHeight);
    if (!source.IsEmpty() && !result.IsEmpty()) ThreadedScale(source, result);
    return result;
}

}  // namespace wf::TextureHelper
