#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace wf {

/// A colour at eight bits a channel, with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    /// Channels outside 0..1 are clamped.
    static Pixel From(const Color& color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kBlackPixel{0, 0, 0, 255};

enum class PictureChannels { Rgb, Rgba };

/// Pixels in main memory. Like the screen and texture coordinates, (0, 0) is the bottom left corner.
class Picture {
public:
    /// Files that claim a longer side or more pixels than this are refused before anything is allocated for them.
    static constexpr int kMaxSide = 8192;
    static constexpr int kMaxPixels = 4096 * 4096;

    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    /// Reads the bytes of a PNG or JPEG file. None for anything corrupt, cut short or enormous; `error` then says why.
    static std::optional<Picture> Decode(std::string_view bytes, std::string* error = nullptr);
    /// The size that a file's header gives, without decoding the rest: none where `Decode` would refuse it from the
    /// header alone.
    static std::optional<Vec2i> ReadSize(std::string_view bytes, std::string* error = nullptr);

    /// The bytes of a file; empty for an empty picture. `Rgb` and JPEG drop alpha without blending.
    std::string EncodePng(PictureChannels channels = PictureChannels::Rgba) const;
    std::string EncodeJpeg(int quality) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }

    /// Row after row, from the bottom up.
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// The place must be inside the picture.
    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels[Index(x, y)]; }

    /// The pixel nearest to the place; clear for an empty picture.
    Pixel AtClamped(int x, int y) const;

    /// Replaces the pixels under `source`, whose bottom left corner goes to (x, y). What falls outside is dropped.
    void Paste(const Picture& source, int x, int y);

    void MakeOpaque();

    /// Half the size on each side, but at least 1: each pixel is the mean of the two by two it covers, channel by
    /// channel. The last row or column of an odd side is left out.
    Picture Halved() const;

    /// Gives every clear pixel the colour of a visible one close by, so that filtering draws no dark fringe.
    void BleedEdges();

    bool operator==(const Picture&) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace wf
