#include "engine/render/texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/gpu_device.h"
#include "engine/render/graphics.h"

namespace wf {
namespace {

int liveTextures = 0;

constexpr int kStripWidth = 16;
constexpr int kMostStrips = 32;
/// Shrunk copies spread each pixel over its neighbours: sampling a copy reaches one and a half of its pixels past the
/// last one shown, so 8 pixels of the picture hold all of it down to a copy a quarter the size. Smaller still, what is
/// left out lies within two pixels of the edge on screen and is the faintest of its blur; a wider margin would keep
/// much of the clear rest, which costs as much to draw as what shows.
constexpr int kMargin = 8;

std::vector<Vec2> FindShownHeights(const Picture& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    if (picture.IsEmpty()) return {};
    std::vector<int> lowest(width, height);
    std::vector<int> highest(width, -1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (picture.At(x, y).A == 0) continue;
            lowest[x] = std::min(lowest[x], y);
            highest[x] = y;
        }
    }
    const int strips = std::clamp(width / kStripWidth, 1, kMostStrips);
    std::vector<Vec2> heights;
    for (int strip = 0; strip < strips; ++strip) {
        const int from = std::max(strip * width / strips - kMargin, 0);
        const int to = std::min((strip + 1) * width / strips + kMargin, width);
        const int low = *std::min_element(lowest.begin() + from, lowest.begin() + to);
        const int high = *std::max_element(highest.begin() + from, highest.begin() + to);
        if (high < low) {
            heights.emplace_back(1, 0);
        } else {
            heights.emplace_back(static_cast<float>(std::max(low - kMargin, 0)) / static_cast<float>(height),
                                 static_cast<float>(std::min(high + 1 + kMargin, height)) / static_cast<float>(height));
        }
    }
    return heights;
}

GpuObject CreateSampler(TextureFilter filter, TextureWrap wrap) {
    const GLint enlarging = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // Blending two sizes of the picture is free on a graphics card, but a processor pays for it on every pixel, and
    // the nearer size looks the same in flat illustration.
    const GLint mipmapped = Graphics::IsSoftwareDevice() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLint shrinking = filter == TextureFilter::Mipmapped ? mipmapped : enlarging;
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GpuObject sampler(GpuObjectKind::Sampler);
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_MAG_FILTER, enlarging);
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_MIN_FILTER, shrinking);
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_WRAP_S, edge);
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_WRAP_T, edge);
    return sampler;
}

}  // namespace

Texture::Texture(Picture picture, TextureFilter filter)
    : width(picture.Width()), height(picture.Height()), filter(filter), picture(std::move(picture)) {
    ++liveTextures;
}

Texture::Texture(Picture picture, std::string file, TextureFilter filter) : Texture(std::move(picture), filter) {
    this->file = std::move(file);
    holdsPixels = false;
}

Texture::Texture(std::string file, Vec2i size)
    : width(size.x),
      height(size.y),
      filter(TextureFilter::Mipmapped),
      file(std::move(file)),
      holdsPixels(false),
      bleedsEdges(true) {
    ++liveTextures;
}

Texture::Texture(int width, int height, TextureFilter filter)
    : width(width), height(height), filter(filter), hasTransparency(true) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
}

int Texture::LiveCount() {
    return liveTextures;
}

const Picture& Texture::GetPicture() const {
    holdsPixels = true;
    return Pixels();
}

const Picture& Texture::Pixels() const {
    if (picture.IsEmpty() && !file.empty()) {
        std::string error;
        std::optional<Picture> decoded = Picture::Decode(file, &error);
        if (decoded) {
            if (bleedsEdges) decoded->BleedEdges();
            picture = std::move(*decoded);
        } else {
            Log::Error("{}: {}", name, error);
            file.clear();
            holdsPixels = true;
        }
    }
    return picture;
}

void Texture::Paste(const Picture& source, int x, int y) {
    Pixels();
    file.clear();
    holdsPixels = true;
    picture.Paste(source, x, y);
    hasTransparency.reset();
    isClear.reset();
    shownHeights.reset();
    const int first = std::clamp(y, 0, picture.Height());
    const int end = std::clamp(y + source.Height(), 0, picture.Height());
    firstStaleRow = firstStaleRow < endStaleRow ? std::min(firstStaleRow, first) : first;
    endStaleRow = std::max(endStaleRow, end);
}

bool Texture::IsClear() const {
    if (!isClear) {
        const Picture& pixels = Pixels();
        isClear =
            !pixels.IsEmpty() && std::ranges::all_of(pixels.Pixels(), [](Pixel pixel) { return pixel == Pixel{}; });
    }
    return *isClear;
}

bool Texture::HasTransparency() const {
    if (!hasTransparency) {
        hasTransparency = std::ranges::any_of(Pixels().Pixels(), [](Pixel pixel) { return pixel.A < kBlackPixel.A; });
    }
    return *hasTransparency;
}

std::span<const Vec2> Texture::ShownHeights() const {
    if (!shownHeights) shownHeights = FindShownHeights(Pixels());
    return *shownHeights;
}

void Texture::Bind(int unit, TextureWrap wrap, bool atFullSize) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    Upload();
    const TextureFilter sampling = atFullSize && filter == TextureFilter::Mipmapped ? TextureFilter::Linear : filter;
    GpuObject& sampler = Global<GpuDevice>().Samplers[{sampling, wrap}];
    if (!sampler) sampler = CreateSampler(sampling, wrap);
    glBindSampler(unit, sampler.Id());
}

unsigned Texture::Upload() const {
    if (!storage) Allocate();
    glBindTexture(GL_TEXTURE_2D, storage.Id());
    if (firstStaleRow < endStaleRow && !Pixels().IsEmpty()) {
        const Pixel* rows = &picture.Pixels()[static_cast<std::size_t>(firstStaleRow) * width];
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, width, endStaleRow - firstStaleRow, GL_RGBA,
                        GL_UNSIGNED_BYTE, rows);
        if (filter == TextureFilter::Mipmapped) UploadSmallerSizes();
    }
    firstStaleRow = endStaleRow = 0;
    if (!holdsPixels) picture = {};
    return storage.Id();
}

// Made here rather than by the device: a software device compiles code for each new kind of size the first time it
// makes them, which stalls that frame for a tenth of a second, and shrinking a picture by halves costs less than that.
void Texture::UploadSmallerSizes() const {
    const int levels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
    Picture level = picture.Halved();
    for (int index = 1; index < levels; ++index) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.Width(), level.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        level.Pixels().data());
        level = level.Halved();
    }
}

void Texture::Allocate() const {
    const auto longestSide = static_cast<unsigned>(std::max({width, height, 1}));
    const int levels = filter == TextureFilter::Mipmapped ? std::bit_width(longestSide) : 1;
    storage = GpuObject(GpuObjectKind::Texture);
    glBindTexture(GL_TEXTURE_2D, storage.Id());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, std::max(width, 1), std::max(height, 1));
    firstStaleRow = 0;
    endStaleRow = height;
}

}  // namespace wf
