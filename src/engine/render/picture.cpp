/*
 * Stores pixels in one row-major array and offers the operations that work on it in place or yield
 * a new picture. The constructor turns negative sides into zero, so a picture without area has no
 * pixels, and the methods either test for that or have loops that then never run.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <array>

namespace wf {
namespace {

constexpr float kChannelMax = 255;

// Rounds to the nearest step, so 0.5 becomes 128. Written as `value > 0`, the test also sends NaN
// to 0.
std::uint8_t ToChannel(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.f) * kChannelMax + 0.5f) : 0;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), ToChannel(color.a)};
}

Color Pixel::ToColor() const {
    return {R / kChannelMax, G / kChannelMax, B / kChannelMax, A / kChannelMax};
}

// `Index(0, height)` is the place just past the last row, and so the number of pixels. It reads
// the member `width`, which must therefore be declared before `pixels`.
Picture::Picture(int width, int height, Pixel fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), pixels(Index(0, this->height), fill) {}

Pixel Picture::AtClamped(int x, int y) const {
    if (IsEmpty()) return {};
    return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

void Picture::Paste(const Picture& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        // A source 10 wide pasted at x = -3 has `left` 0 and `right` 7 in a wide enough picture:
        // seven pixels are copied, starting at source column 3.
        std::copy_n(&source.pixels[source.Index(left - x, row - y)], right - left, &At(left, row));
    }
}

void Picture::MakeOpaque() {
    for (Pixel& pixel : pixels) pixel.A = kBlackPixel.A;
}

Picture Picture::Halved() const {
    Picture half(std::max(width / 2, 1), std::max(height / 2, 1));
    if (IsEmpty()) return {};
    // A side of length 1 cannot be halved, so its single row or column is read once instead of
    // reaching past the edge.
    const int spanX = width > 1 ? 2 : 1;
    const int spanY = height > 1 ? 2 : 1;
    const int count = spanX * spanY;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            std::array<int, 4> sums{};
            for (int dy = 0; dy < spanY; ++dy) {
                for (int dx = 0; dx < spanX; ++dx) {
                    const Pixel pixel = At(x * spanX + dx, y * spanY + dy);
                    sums[0] += pixel.R;
                    sums[1] += pixel.G;
                    sums[2] += pixel.B;
                    sums[3] += pixel.A;
                }
            }
            // Adding half the count rounds to nearest: a sum of 10 over four pixels gives 3.
            const auto mean = [&](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
            half.At(x, y) = {mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3])};
        }
    }
    return half;
}

// Two sweeps, one from each corner, carry colours outwards together with the number of steps they have come.
void Picture::BleedEdges() {
    constexpr std::uint16_t kUnreached = 0xfffe;
    std::vector<std::uint16_t> distances(pixels.size());
    Pixel* colors = pixels.data();
    std::uint16_t* steps = distances.data();
    const int count = static_cast<int>(pixels.size());
    for (int i = 0; i < count; ++i) steps[i] = colors[i].A ? 0 : kUnreached;

    const auto carry = [&](int from, int to) {
        // The sum is an `int` and cannot wrap, so a neighbour not yet reached carries nothing. On
        // a tie the colour already there stays.
        if (steps[from] + 1 >= steps[to]) return;
        steps[to] = steps[from] + 1;
        colors[to] = colors[from];
        colors[to].A = 0;
    };
    for (int i = 0; i < count; ++i) {
        if (!steps[i]) continue;
        if (i % width > 0) carry(i - 1, i);
        if (i >= width) carry(i - width, i);
    }
    // In a row of five with only the ends visible, the first sweep leaves steps 0, 1, 2, 3, 0;
    // this one gives the fourth pixel the right end's colour and leaves the middle as it is.
    for (int i = count - 1; i >= 0; --i) {
        if (!steps[i]) continue;
        if (i % width < width - 1) carry(i + 1, i);
        if (i + width < count) carry(i + width, i);
    }
}

}  // namespace wf
