#pragma once

#include "engine/render/texture.h"

namespace wf {

struct RenderTextureSettings {
    TextureFilter Filter = TextureFilter::Linear;
    /// Cameras need one to hide what is behind.
    bool HasDepth = true;
    /// Smooths the edges of shapes. Such a target can also be sampled while it is drawn into: it then reads as it was
    /// before the pass began.
    bool IsAntiAliased = false;
};

/// A texture that cameras and batches draw into. It starts clear, and stores colours exactly as they are written.
/// Without a graphics context nothing is drawn into it.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, RenderTextureSettings settings = {});
    ~RenderTexture() override;

    /// Every render texture that exists, oldest first.
    static std::vector<const RenderTexture*> Live();

    void Clear(const Color& color);

    /// Replaces the content by `source`, stretched to fit, alpha included.
    void CopyFrom(const Texture& source);

    /// The content, upright. Waits for all drawing so far.
    Picture ReadBack() const;

    bool IsBlank() const override { return !framebuffer; }

    const RenderTextureSettings& Settings() const { return settings; }

    /// For the renderer: directs drawing here.
    void BindAsTarget() const;

    /// For the renderer: makes what was drawn available for sampling, and leaves it bound for reading.
    void Resolve() const;

private:
    void CreateFramebuffers() const;
    GpuObject AttachRenderbuffer(unsigned attachment, unsigned format) const;

    RenderTextureSettings settings;
    mutable GpuObject framebuffer;
    mutable GpuObject sampleFramebuffer;
    mutable GpuObject colorSamples;
    mutable GpuObject depth;
    mutable bool isResolved = true;
};

}  // namespace wf
