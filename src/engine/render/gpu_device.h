#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/gpu_object.h"
#include "engine/render/render_texture.h"

namespace wf {

class RenderPass;

/// Where shaders find each part of a vertex; content/Shaders/Common.glsl has the same numbers.
enum class VertexSlot : unsigned { Position, Normal, Uv, Tint, Glow, Emission, PaintUv };

/// Feeds a slot of the bound vertex array from the bound buffer.
void FeedFloats(VertexSlot slot, int count, std::size_t stride, std::size_t offset);
void FeedPixel(VertexSlot slot, std::size_t stride, std::size_t offset);

/// What the renderer keeps for the graphics context as a whole. Each object is made on its first use.
struct GpuDevice {
    std::shared_ptr<GpuObjectPool> Pool;
    std::map<std::pair<TextureFilter, TextureWrap>, GpuObject> Samplers;
    Texture White{Picture(1, 1, kWhitePixel), TextureFilter::Point};
    Texture Clear{Picture(1, 1), TextureFilter::Point};

    GpuObject PassUniformBuffer;
    /// The pass whose target and uniforms are in place. Whoever binds another framebuffer clears it.
    const RenderPass* ActivePass = nullptr;

    /// A software device starts filling pixels, on threads of its own, only once it is flushed. Handed a frame in
    /// parts, it fills one part while the next is being prepared.
    std::optional<bool> FillsInParts;
    int DrawsSinceFlush = 0;
    int TrianglesSinceFlush = 0;
    /// Set when the screen's picture is begun: its first part is the shortest.
    bool IsInFirstPart = true;

    GpuObject BatchVertexArray;
    GpuObject BatchVertexBuffer;
    GpuObject BatchIndexBuffer;

    /// Screen cameras draw here, when they are anti-aliased.
    std::unique_ptr<RenderTexture> ScreenTarget;
};

/// The bottom left part of the framebuffer that is bound for reading.
Picture ReadBoundFramebuffer(int width, int height);

}  // namespace wf
