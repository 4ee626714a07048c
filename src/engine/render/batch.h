#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"

namespace wf {

class RenderPass;
class RenderTexture;

struct BatchVertex {
    Vec3 Position{};
    Vec2 Uv{};
    Pixel Tint = kWhitePixel;
};

/// What a run of triangles is drawn with. The texture and the material must live until the batch is flushed.
struct BatchStyle {
    /// Takes the place of the material's main texture. With neither, the triangles are plain.
    const Texture* MainTexture = nullptr;
    /// Null draws texture times tint, unlit and two-sided.
    const Material* CustomMaterial = nullptr;
    /// Used without a custom material, which has its own.
    BlendMode Blend = BlendMode::Alpha;
    /// In pixels of the target.
    std::optional<Rect> Scissor = std::nullopt;
};

/// Draws triangles in the order given, joining neighbours of one style into one call to the device. It lives on the
/// stack for one piece of drawing and flushes when it ends. Without a graphics context it draws nothing.
class Batch {
public:
    /// Onto the screen, in pixels from the bottom left.
    Batch();
    /// Onto a texture, in its pixels from the bottom left.
    explicit Batch(RenderTexture& target);
    /// Into what a camera sees, in world units, hidden by nearer solid things.
    explicit Batch(RenderPass& pass);
    ~Batch();

    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void SetStyle(const BatchStyle& value);

    /// Applies to the vertices added from now on. It does not break a run.
    void SetTransform(const Mat4& value) { transform = value; }

    /// The rectangle of the plane z = 0, before the transform, that holds all of it that can fall inside `scissor`.
    /// None when the scissor is not in the batch's pixels or the transform turns the plane edge-on.
    std::optional<Rect> UntransformedArea(const Rect& scissor) const;

    /// Three indices into `corners` for each triangle. On the screen or a texture, a triangle that lies wholly outside
    /// the scissor is left out: a long text in a small masked field would otherwise be handed over whole.
    void AddTriangles(std::span<const BatchVertex> corners, std::span<const std::uint32_t> triangles);

    /// Four corners for each quad, going round it.
    void AddQuads(std::span<const BatchVertex> corners);

    /// The whole texture, upright, over a rectangle at z = 0.
    void AddRect(const Rect& rect, const Color& tint);

    void Flush();

private:
    std::uint32_t AddVertices(std::span<const BatchVertex> corners);

    /// Vertices are in the pixels that the scissor is given in.
    bool isInPixels = true;
    std::unique_ptr<RenderPass> ownPass;
    RenderPass& pass;
    BatchStyle style;
    std::optional<Mat4> transform;
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace wf
