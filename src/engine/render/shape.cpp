/*
 * Turns the fields of a shape into a mesh and settles whether the shape or its cluster draws it.
 * `SharedMesh` builds on demand by running `BuildForm` through `AppendTo`; changed fields drop
 * that mesh and take the shape out of its cluster. `SeeThroughPicture` notes in `mayBeCut` and
 * `cutFor` that a form may depend on a picture. `SharedMesh`, `LocalBounds` and
 * `OnMaterialChanged` go by these notes when they decide whether the mesh still holds.
 */
#include "engine/render/shape.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <utility>

#include "engine/render/shape_cluster.h"
#include "engine/render/stock_materials.h"

namespace wf {

void Shape::Describe(Fields& f) {
    Renderer::Describe(f);
    f("at", at);
    f("size", size);
    f("rotation", rotation);
    f("pivot", pivot);
    f("color", color);
    f("bottomColor", bottomColor);
    f("glow", glow);
    f("emission", emission);
    f("texture", texture);
    f("tile", tile);
    f("surface", surface);
}

void Shape::OnFieldsChanged() {
    builtMesh.reset();
    LeaveCluster();
}

void Shape::SetColor(Color value) {
    color = value;
    OnFieldsChanged();
}

void Shape::AppendTo(Geometry& geometry, const Mat4& transform) const {
    const Geometry form = BuildForm();
    const Bounds extent = FormBounds();
    const Mat4 matrix = transform * Placement();
    // Under uneven scaling the plain matrix would tilt normals off their faces; the inverse
    // transpose keeps them perpendicular.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
    const Pixel plainTint = Pixel::From(color);
    const Pixel glowTint = Pixel::From(glow);

    // The form counts its vertices from 0, so its indices are shifted past those already present:
    // after 24 vertices, index 2 becomes 26.
    const auto first = static_cast<std::uint32_t>(geometry.Vertices.size());
    for (const MeshVertex& vertex : form.Vertices) {
        // Measured in the form's own space, before placement, so the gradient from `bottomColor`
        // up to `color` turns with the shape.
        const float height = InverseLerp(extent.min.y, extent.max.y, vertex.Position.y);
        const Pixel tint = bottomColor ? Pixel::From(Lerp(*bottomColor, color, height)) : plainTint;
        geometry.Vertices.push_back({Vec3(matrix * Vec4(vertex.Position, 1)), Normalized(normalMatrix * vertex.Normal),
                                     vertex.Uv, tint, glowTint, emission});
    }
    // A mirror turns every triangle inside out, which the reverse order undoes.
    const bool isMirrored = glm::determinant(glm::mat3(matrix)) < 0;
    const std::size_t count = form.Indices.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read backwards, 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0: each triangle keeps its corners but
        // winds the other way.
        geometry.Indices.push_back(first + form.Indices[isMirrored ? count - 1 - i : i]);
    }
}

std::optional<std::array<Vec3, 8>> Shape::BoxCorners(const Mat4& transform) const {
    if (!IsClosedBox()) return std::nullopt;
    const Bounds extent = FormBounds();
    const Mat4 matrix = transform * Placement();
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = Vec3(matrix * Vec4(extent.Corner(static_cast<int>(i)), 1));
    }
    return corners;
}

std::shared_ptr<Mesh> Shape::SharedMesh() const {
    // Without `cutFor` the mesh does not follow the material's tiling, and the comparison is
    // skipped.
    if (builtMesh && cutFor && cutFor != CurrentMaterialCut()) builtMesh.reset();
    if (builtMesh) return builtMesh;
    // Cleared before the build, because `BuildForm` may reach `SeeThroughPicture`, which sets it
    // for the new mesh.
    cutFor.reset();
    Geometry geometry;
    AppendTo(geometry, Mat4(1));
    builtMesh = std::make_shared<Mesh>(std::move(geometry));
    return builtMesh;
}

std::shared_ptr<Material> Shape::SharedMaterial() const {
    if (std::shared_ptr<Material> given = Renderer::SharedMaterial()) return given;
    // One positive axis is enough to repeat the texture. A stretched one is clamped, so that
    // filtering does not bring in colour from the opposite edge.
    const TextureWrap wrap = tile.x > 0 || tile.y > 0 ? TextureWrap::Repeat : TextureWrap::Clamp;
    return StockMaterials::Scenery(SurfaceKind(), texture.Shared(), wrap);
}

Bounds Shape::LocalBounds() const {
    // A mesh that follows its material's tiling is built when drawn, after visibility is decided: the whole shape
    // holds whatever it will be.
    return builtMesh && !cutFor ? builtMesh->LocalBounds() : FormBounds().Transformed(Placement());
}

Bounds Shape::FormBounds() const {
    // A negative size would put the minimum above the maximum.
    const Vec3 half = glm::abs(size) * 0.5f;
    return {-half, half};
}

std::optional<Shape::LaidPicture> Shape::SeeThroughPicture() const {
    const std::shared_ptr<Material> given = Renderer::SharedMaterial();
    if (!given) {
        const bool isStretched = tile.x <= 0 && tile.y <= 0;
        if (!texture || !isStretched || SurfaceKind() == Surface::Opaque) return std::nullopt;
        mayBeCut = true;
        return LaidPicture{texture.Get()};
    }
    // Merged shapes keep their mesh while the material's tiling moves, so only one drawn alone follows it. The unlit
    // shader shows its texture times a tint, and plain blending leaves a pixel as it was where that is clear.
    const RenderState& state = given->State();
    const MaterialTexture* slot = given->FindTexture(Material::kMainTexture);
    if (cluster || state.Kind != Surface::Blended || state.Blend != BlendMode::Alpha ||
        given->GetShader() != StockMaterials::Unlit()->GetShader() || !slot || !slot->Source ||
        !slot->Source->HasTransparency() || slot->Scale.y != 1 || slot->Offset.y != 0 || !(slot->Scale.x > 0)) {
        return std::nullopt;
    }
    const bool isRepeated = slot->Wrap == TextureWrap::Repeat;
    // Outside 0 to 1 a clamped picture smears its edge pixels, which a repeat count and a shift
    // cannot describe.
    if (!isRepeated && (slot->Scale.x != 1 || slot->Offset.x != 0)) return std::nullopt;
    mayBeCut = true;
    cutFor = CurrentMaterialCut();
    return LaidPicture{slot->Source.get(), slot->Scale.x, slot->Offset.x, isRepeated};
}

std::optional<Shape::MaterialCut> Shape::CurrentMaterialCut() const {
    const std::shared_ptr<Material> given = Renderer::SharedMaterial();
    const MaterialTexture* slot = given ? given->FindTexture(Material::kMainTexture) : nullptr;
    if (!slot) return std::nullopt;
    return MaterialCut{slot->Source.get(), Vec4(slot->Scale, slot->Offset)};
}

void Shape::OnMaterialChanged() {
    // A material may show what was cut away. Any other mesh stays, with whatever was added to it.
    if (std::exchange(mayBeCut, false)) builtMesh.reset();
    cutFor.reset();
    LeaveCluster();
}

void Shape::OnEnable() {
    if (cluster) cluster->NoteToggle();
    // A clustered shape is already in the merged mesh; listing it as well would draw it twice.
    SetListed(!cluster);
}

void Shape::OnDisable() {
    if (cluster) cluster->NoteToggle();
    SetListed(false);
}

void Shape::LeaveCluster() {
    if (!cluster) return;
    // `ShapeCluster::IsShown` checks that the shape still points back at the cluster, so clearing
    // the handle is what takes it out of the merged mesh at the next rebuild. From then on the
    // shape is listed for itself, if it is active.
    std::exchange(cluster, nullptr)->NoteToggle();
    SetListed(IsActiveAndEnabled());
}

Mat4 Shape::Placement() const {
    const Quat turn = FromEuler(rotation);
    // The pivot is a fraction of the size. With a size of 4 and a pivot of 0 along x, the centre
    // moves by (0.5 - 0) * 4 = 2, which puts the low edge at `at`. The offset is turned as well,
    // so the shape rotates about its pivot.
    return ComposeMatrix(at + turn * ((0.5f - pivot) * size), turn, Vec3(1));
}

Surface Shape::SurfaceKind() const {
    // An explicit surface wins, even over colours or a texture with transparency.
    if (surface) return *surface;
    const bool isSeeThrough =
        color.a < 1 || (bottomColor && bottomColor->a < 1) || (texture && texture->HasTransparency());
    return isSeeThrough ? Surface::Blended : Surface::Opaque;
}

}  // namespace wf
