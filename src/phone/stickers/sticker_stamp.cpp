/*
 * Draws one picture over another as a scaled and turned square, pixel by pixel. `Stamp` walks the
 * target pixels that the square can touch, maps each one back into the stamp, has `Sample` read a
 * smoothed colour there and blends it in. Going from target to stamp leaves no holes when the
 * sticker is enlarged. Positions count y from the top while picture rows count from the bottom, so
 * y is flipped both when reading and when writing.
 */
#include "phone/stickers/sticker_stamp.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace wf::StickerStamp {
namespace {

// Colour already multiplied by alpha: R, G and B run up to 255 times A, and A from 0 to 1.
struct Rgba {
    float R = 0, G = 0, B = 0, A = 0;
};

/// Bilinear, with alpha-weighted colour so that clear texels lend no colour; outside the stamp everything is clear.
Rgba Sample(const Picture& stamp, float u, float v) {
    // Texel centres lie at half steps, hence the half taken off: in a stamp 4 texels wide, u = 0.5
    // gives x = 1.5, midway between texels 1 and 2.
    const float x = u * static_cast<float>(stamp.Width()) - 0.5f;
    const float y = v * static_cast<float>(stamp.Height()) - 0.5f;
    // At the stamp's edge x goes down to -0.5. A bare cast would make that 0 and one of the
    // weights negative; `floor` gives -1.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    Rgba sum;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int px = x0 + dx;
            const int py = y0 + dy;
            // The weight of a neighbour outside is not shared out among the others, so the edge
            // fades: at u = 0 only half the weight counts.
            if (px < 0 || py < 0 || px >= stamp.Width() || py >= stamp.Height()) continue;
            const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const Pixel texel = stamp.At(px, py);
            const float alpha = weight * static_cast<float>(texel.A) / 255.f;
            sum.R += alpha * texel.R;
            sum.G += alpha * texel.G;
            sum.B += alpha * texel.B;
            sum.A += alpha;
        }
    }
    return sum;
}

std::uint8_t Channel(float value) {
    // Clamped before the cast, as 256 would otherwise wrap round to 0.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

Picture PixelsOf(const Texture& texture) {
    if (!texture.GetPicture().IsEmpty()) return texture.GetPicture();
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) return drawn->ReadBack();
    return {};
}

void Stamp(Picture& picture, const Picture& stamp, Vec2 position, float scale, float rotation) {
    // Written as a negation so that a NaN scale is turned away too. Past this line `half` is above
    // 0 and can be divided by.
    if (picture.IsEmpty() || stamp.IsEmpty() || !(scale > 0)) return;
    const float half = STICKER_SIZE * scale / 2.f;
    const float radians = rotation * kDegToRad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The square's corners reach at most half a diagonal from its centre.
    const float reach = half * std::sqrt(2.f) + 1;
    const int height = picture.Height();
    // The box is cut to the picture. For a square wholly outside, a range comes out empty and the
    // loops draw nothing.
    const int left = std::max(0, static_cast<int>(std::floor(position.x - reach)));
    const int right = std::min(picture.Width() - 1, static_cast<int>(std::ceil(position.x + reach)));
    const int top = std::max(0, static_cast<int>(std::floor(position.y - reach)));
    const int bottom = std::min(height - 1, static_cast<int>(std::ceil(position.y + reach)));

    for (int down = top; down <= bottom; ++down) {
        for (int x = left; x <= right; ++x) {
            // Back from the picture to the square, y downwards in both: undo the move, the turn and the scaling.
            const float ox = static_cast<float>(x) + 0.5f - position.x;
            const float oy = static_cast<float>(down) + 0.5f - position.y;
            // Inside the square both results lie between -0.5 and 0.5. At scale 1 without a turn,
            // a pixel centre 64 to the right of the position gives 64 / 256 = 0.25, which is u =
            // 0.75 in the stamp.
            const float lx = (cosine * ox + sine * oy) / (2 * half);
            const float ly = (-sine * ox + cosine * oy) / (2 * half);
            if (std::abs(lx) > 0.5f || std::abs(ly) > 0.5f) continue;
            // The stamp's rows run from the bottom up, so its top row lands at the top of the square.
            const Rgba source = Sample(stamp, lx + 0.5f, 0.5f - ly);
            // Leaving clear samples out also keeps `alpha` above 0 for the division in `blend`.
            if (source.A <= 0) continue;
            Pixel& target = picture.At(x, height - 1 - down);
            const float keep = 1 - source.A;
            const float targetAlpha = static_cast<float>(target.A) / 255.f;
            const float alpha = source.A + targetAlpha * keep;
            const auto blend = [&](float from, std::uint8_t to) {
                // `from` carries its alpha already, so only the target's colour is weighted here;
                // dividing by `alpha` gives back plain colour. Red 255 at half alpha arrives as
                // 127.5, and over opaque black it gives 127.5 / 1, stored as 128.
                return Channel((from + static_cast<float>(to) * targetAlpha * keep) / alpha);
            };
            target = {blend(source.R, target.R), blend(source.G, target.G), blend(source.B, target.B),
                      Channel(alpha * 255.f)};
        }
    }
}

}  // namespace wf::StickerStamp
