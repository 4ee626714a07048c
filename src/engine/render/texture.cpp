#include "engine/render/texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/core/global.h"
#include "engine/render/gpu_device.h"

namespace wf {
namespace {

int liveTextures = 0;

GpuObject CreateSampler(TextureFilter filter, TextureWrap wrap) {
    const GLint enlarging = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint shrinking = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging;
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

void Texture::SetPicture(Picture value) {
    picture = std::move(value);
    width = picture.Width();
    height = picture.Height();
    hasTransparency.reset();
    storage = {};
}

void Texture::Paste(const Picture& source, int x, int y) {
    picture.Paste(source, x, y);
    hasTransparency.reset();
    const int first = std::clamp(y, 0, picture.Height());
    const int end = std::clamp(y + source.Height(), 0, picture.Height());
    firstStaleRow = firstStaleRow < endStaleRow ? std::min(firstStaleRow, first) : first;
    endStaleRow = std::max(endStaleRow, end);
}

bool Texture::HasTransparency() const {
    if (!hasTransparency) {
        hasTransparency = std::ranges::any_of(picture.Pixels(), [](Pixel pixel) { return pixel.A < kBlackPixel.A; });
    }
    return *hasTransparency;
}

void Texture::Bind(int unit, TextureWrap wrap) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    Upload();
    GpuObject& sampler = Global<GpuDevice>().Samplers[{filter, wrap}];
    if (!sampler) sampler = CreateSampler(filter, wrap);
    glBindSampler(unit, sampler.Id());
}

unsigned Texture::Upload() const {
    if (!storage) Allocate();
    glBindTexture(GL_TEXTURE_2D, storage.Id());
    if (firstStaleRow < endStaleRow && !picture.IsEmpty()) {
        const Pixel* rows = &picture.Pixels()[static_cast<std::size_t>(firstStaleRow) * width];
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow, width, endStaleRow - firstStaleRow, GL_RGBA,
                        GL_UNSIGNED_BYTE, rows);
        if (filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    }
    firstStaleRow = endStaleRow = 0;
    return storage.Id();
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
