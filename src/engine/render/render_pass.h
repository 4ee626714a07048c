#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/batch.h"
#include "engine/render/material.h"
#include "engine/render/texel_footprint.h"

namespace wf {

class Mesh;
class OcclusionGrid;
struct Lighting;

/// Where a camera stands and how it projects.
struct Viewpoint {
    Mat4 ViewProjection{1};
    Vec3 Position{};
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 1, 0};
    Vec3 Forward{0, 0, 1};
    /// In perspective: how far the edges of the view lie to the right and up of the forward direction, as slopes, and
    /// the slope that one pixel spans. Zero otherwise.
    Vec2 HalfView{};
    Vec2 PixelSlope{};
};

/// Flat geometry about to be drawn, which may spare its pictures their smaller sizes.
struct FlatDraw {
    FlatPlane Plane;
    Bounds LocalBounds;
    Mat4 LocalToWorld{1};
    const Viewpoint* View = nullptr;
};

/// A stretch of drawing into one target from one viewpoint. Passes may nest. A target texture holds the result once
/// the pass has ended.
class RenderPass {
public:
    /// Flat: in pixels from the bottom left, without depth or fog. A null target is the screen.
    explicit RenderPass(RenderTexture* target);
    /// In the world.
    RenderPass(RenderTexture* target, const Viewpoint& viewpoint, const Lighting& lighting);
    ~RenderPass();

    RenderPass(const RenderPass&) = delete;
    RenderPass& operator=(const RenderPass&) = delete;

    const Viewpoint& View() const { return viewpoint; }
    /// What solid things hide from this viewpoint, where it is known. It must outlive the pass.
    const OcclusionGrid* Occlusion() const { return occlusion; }
    void SetOcclusion(const OcclusionGrid* grid) { occlusion = grid; }

    /// Marks the start of the screen's picture for a frame, which a software device is handed in parts.
    static void BeginPicture();

    /// Clears the depth too.
    void Clear(const Color& color);
    void ClearDepth();

    void Draw(const Mesh& mesh, const Material& material, const Mat4& localToWorld);
    /// Only the triangles of `selection`, some of the mesh's indices.
    void Draw(const Mesh& mesh, const Material& material, const Mat4& localToWorld,
              std::span<const std::uint32_t> selection);
    void Draw(std::span<const BatchVertex> vertices, std::span<const std::uint32_t> indices, const BatchStyle& style);

private:
    /// Laid out as the block `Pass` of content/Shaders/Common.glsl.
    struct Uniforms {
        Mat4 ViewProjection{1};
        Vec4 CameraPosition{}, CameraForward{};
        Vec4 ToSun{}, SunColor{};
        Vec4 AmbientSky{1}, AmbientEquator{1}, AmbientGround{1};
        Vec4 FogColor{}, FogCurve{};
        float Saturation = 1, Glow = 0, Time = 0, Padding = 0;
    };

    void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld,
                  std::optional<std::span<const std::uint32_t>> selection);
    bool Activate();
    bool Prepare(const Material& material, const RenderState& state, const Texture* mainTexture, const Mat4& model,
                 const FlatDraw* flat);
    void ApplyState(const RenderState& state) const;
    void HandOverInParts(int triangles);

    RenderTexture* target;
    Viewpoint viewpoint;
    const OcclusionGrid* occlusion = nullptr;
    Uniforms uniforms;
    bool usesDepth = false;
    bool hasExponentialFog = false;
    bool hasDrawn = false;
};

}  // namespace wf
