/*
 * Rescales a picture by cutting the rows of the result into bands and filling the bands in
 * parallel. PointScale and BilinearScale both go through Scale and differ in the row function they
 * pass. The workers share the source, which they just read, and the result, in which each writes
 * its own rows, so no lock is needed.
 */
#include "graffiti/surface/texture_helper.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace wf::TextureHelper {
namespace {

using ScaleRows = void (*)(const Picture& source, Picture& result, int start, int end);

// Multiplying before dividing rounds down to a source pixel and keeps the index inside the source.
// From 4 pixels to 2, the columns 0 and 1 read 0 and 2; from 2 to 4, the columns read 0, 0, 1, 1.
void PointScaleRows(const Picture& source, Picture& result, int start, int end) {
    for (int y = start; y < end; ++y) {
        const int row = y * source.Height() / result.Height();
        for (int x = 0; x < result.Width(); ++x) result.At(x, y) = source.At(x * source.Width() / result.Width(), row);
    }
}

// A side of one pixel has no neighbour to blend with, and takes its own.
void BilinearScaleRows(const Picture& source, Picture& result, int start, int end) {
    const float ratioX = static_cast<float>(source.Width() - 1) / static_cast<float>(result.Width());
    const float ratioY = static_cast<float>(source.Height() - 1) / static_cast<float>(result.Height());
    const auto at = [&](int x, int y) {
        return source.At(std::min(x, source.Width() - 1), std::min(y, source.Height() - 1)).ToColor();
    };
    for (int y = start; y < end; ++y) {
        const float row = static_cast<float>(y) * ratioY;
        const int fy = static_cast<int>(std::floor(row));
        const float ty = row - static_cast<float>(fy);
        for (int x = 0; x < result.Width(); ++x) {
            const float column = static_cast<float>(x) * ratioX;
            const int fx = static_cast<int>(std::floor(column));
            // The fraction is the weight of the right-hand neighbour. From 3 pixels to 4 the ratio
            // is 0.5, so column 3 lands on 1.5 and mixes pixels 1 and 2 in equal parts.
            const float tx = column - static_cast<float>(fx);
            const Color bottom = LerpUnclamped(at(fx, fy), at(fx + 1, fy), tx);
            const Color top = LerpUnclamped(at(fx, fy + 1), at(fx + 1, fy + 1), tx);
            result.At(x, y) = Pixel::From(LerpUnclamped(bottom, top, ty));
        }
    }
}

void ThreadedScale(const Picture& source, Picture& result, ScaleRows scaleRows) {
    // The core count may be reported as 0, which becomes 1. The upper limit leaves each band at
    // least one row, and needs a result at least one row high, which Scale checks before it calls.
    const int slices = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, result.Height());
    const int rows = result.Height() / slices;
    // A jthread joins when it is destroyed, so leaving this function waits for the workers. The
    // references they hold to the two pictures stay valid until then.
    std::vector<std::jthread> workers;
    for (int slice = 0; slice < slices - 1; ++slice) {
        workers.emplace_back(scaleRows, std::cref(source), std::ref(result), slice * rows, (slice + 1) * rows);
    }
    // The calling thread takes the last band together with the rows that the division left over.
    // With 10 rows and 4 slices, the workers fill 2 rows each and this call fills rows 6 to 9.
    scaleRows(source, result, (slices - 1) * rows, result.Height());
}

Picture Scale(const Picture& source, int newWidth, int newHeight, ScaleRows scaleRows) {
    if (source.Width() == newWidth && source.Height() == newHeight) return source;
    Picture result(newWidth, newHeight);
    // When either picture is empty, the result is returned at the requested size without being
    // filled.
    if (!source.IsEmpty() && !result.IsEmpty()) ThreadedScale(source, result, scaleRows);
    return result;
}

}  // namespace

Picture PointScale(const Picture& source, int newWidth, int newHeight) {
    return Scale(source, newWidth, newHeight, PointScaleRows);
}

Picture BilinearScale(const Picture& source, int newWidth, int newHeight) {
    return Scale(source, newWidth, newHeight, BilinearScaleRows);
}

}  // namespace wf::TextureHelper
