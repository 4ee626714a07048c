#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/mesh_renderer.h"

namespace wf {

class ShapeCluster;

/// A mesh described by a few numbers, with its colours in its vertices. Each has a place of its own within its object,
/// so one object can carry many. Below a `Static` it is drawn together with its neighbours, until it is changed or
/// asked for a material of its own.
class Shape : public MeshRenderer {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    Color GetColor() const { return color; }
    void SetColor(Color value);

    /// Adds the shape's triangles, moved from its object's space by `transform`.
    void AppendTo(Geometry& geometry, const Mat4& transform) const;
    /// For a closed box, its corners, moved by `transform`, in the order of `Bounds::Corner`. Empty for other shapes.
    std::optional<std::array<Vec3, 8>> BoxCorners(const Mat4& transform) const;

    std::shared_ptr<Mesh> SharedMesh() const override;
    std::shared_ptr<Material> SharedMaterial() const override;
    Bounds LocalBounds() const override;

protected:
    /// Both about the origin, before the shape's own place and rotation.
    virtual Geometry BuildForm() const = 0;
    virtual bool IsClosedBox() const { return false; }
    virtual Bounds FormBounds() const;

    Vec3 At() const { return at; }
    Vec3 Size() const { return size; }
    Vec2 Tile() const { return tile; }

    /// A see-through picture as it lies across a flat shape, so that the shape may leave out what is clear in it.
    struct LaidPicture {
        const Texture* Picture;
        /// How often the picture lies across the shape and where it starts, in widths of it. Up the shape it lies once.
        float Repeats = 1;
        float Shift = 0;
        bool IsRepeated = false;
    };

    /// The shape's own texture stretched once over a see-through surface that no material governs, or, for a shape
    /// drawn on its own, the main texture of a blended unlit material that lays it once up the shape and once or
    /// repeated across. Empty otherwise. Where the material's tiling moves, the mesh is built again.
    std::optional<LaidPicture> SeeThroughPicture() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMaterialChanged() override;

private:
    friend class ShapeCluster;

    void LeaveCluster();
    /// What a mesh cut to a material's picture depends on: the picture, and its scale and offset.
    struct MaterialCut {
        const Texture* Picture;
        Vec4 Tiling;
        bool operator==(const MaterialCut&) const = default;
    };
    /// The material's main texture as it lies now, where it has one.
    std::optional<MaterialCut> CurrentMaterialCut() const;
    Mat4 Placement() const;
    Surface SurfaceKind() const;

    Vec3 at{};
    Vec3 size{1};
    Vec3 rotation{};
    Vec3 pivot{0.5f};
    Color color = Color::White;
    std::optional<Color> bottomColor;
    Color glow = Color::Clear;
    float emission = 0;
    Asset<Texture> texture;
    Vec2 tile{};
    std::optional<Surface> surface;

    Handle<ShapeCluster> cluster;
    mutable std::shared_ptr<Mesh> builtMesh;
    mutable bool mayBeCut = false;
    /// What the built mesh was cut for, where it was cut to a material's picture.
    mutable std::optional<MaterialCut> cutFor;
};

}  // namespace wf
