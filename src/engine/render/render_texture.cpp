/*
 * Backs a texture with framebuffers that are created when it first becomes a target; until then it
 * counts as blank. An anti-aliased texture has two: drawing goes to a multisampled one, and
 * Resolve copies that into the one whose storage is the texture itself. The flag isResolved tells
 * whether this copy is still due. Both BindAsTarget and Resolve change the framebuffer binding
 * that passes rely on.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/global.h"
#include "engine/render/batch.h"
#include "engine/render/gpu_device.h"
#include "engine/render/render_pass.h"

namespace wf {
namespace {

/// The one count that every OpenGL ES 3.0 device has to offer.
constexpr int kSampleCount = 4;

void ClearBoundFramebuffer() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<const RenderTexture*>& LiveRenderTextures() {
    static std::vector<const RenderTexture*> live;
    return live;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, RenderTextureSettings settings)
    : Texture(std::max(width, 1), std::max(height, 1), std::min(settings.Filter, TextureFilter::Linear)),
      settings(settings) {
    LiveRenderTextures().push_back(this);
}

RenderTexture::~RenderTexture() {
    std::erase(LiveRenderTextures(), this);
}

std::vector<const RenderTexture*> RenderTexture::Live() {
    return LiveRenderTextures();
}

void RenderTexture::Clear(const Color& color) {
    // The temporary pass ends with this statement, and its destructor resolves the texture.
    RenderPass(this).Clear(color);
}

void RenderTexture::CopyFrom(const Texture& source) {
    Batch batch(*this);
    // Replace turns blending off, so the source's alpha is written rather than used as a weight.
    batch.SetStyle({.MainTexture = &source, .Blend = BlendMode::Replace});
    batch.AddRect({0, 0, Size().x, Size().y}, Color::White);
}

Picture RenderTexture::ReadBack() const {
    if (IsBlank()) return Picture(Width(), Height());
    Resolve();
    return ReadBoundFramebuffer(Width(), Height());
}

void RenderTexture::BindAsTarget() const {
    if (!framebuffer) CreateFramebuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, settings.IsAntiAliased ? sampleFramebuffer.Id() : framebuffer.Id());
    isResolved = !settings.IsAntiAliased;
}

void RenderTexture::Resolve() const {
    // The binding changes below, so the active pass must bind its target again before it draws on.
    Global<GpuDevice>().ActivePass = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    if (isResolved) return;
    // A scissor left on would limit the blit as well.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampleFramebuffer.Id());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Pixels cannot be read from a multisampled framebuffer, so reading goes back to the texture's
    // own, as ReadBack needs.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    isResolved = true;
}

void RenderTexture::CreateFramebuffers() const {
    framebuffer = GpuObject(GpuObjectKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Upload(), 0);
    if (settings.IsAntiAliased) {
        // Clears the texture itself, which may be sampled before the first resolve.
        ClearBoundFramebuffer();
        sampleFramebuffer = GpuObject(GpuObjectKind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, sampleFramebuffer.Id());
        colorSamples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    }
    // The depth goes to the framebuffer bound last, which is the multisampled one if there is one.
    if (settings.HasDepth) depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    ClearBoundFramebuffer();
}

GpuObject RenderTexture::AttachRenderbuffer(unsigned attachment, unsigned format) const {
    GpuObject buffer(GpuObjectKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // Zero samples means plain storage. Colour and depth must have the same count for the
    // framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, settings.IsAntiAliased ? kSampleCount : 0, format, Width(),
                                     Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

}  // namespace wf
