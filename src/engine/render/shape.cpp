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
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(matrix));
    const Pixel plainTint = Pixel::From(color);
    const Pixel glowTint = Pixel::From(glow);

    const auto first = static_cast<std::uint32_t>(geometry.Vertices.size());
    for (const MeshVertex& vertex : form.Vertices) {
        const float height = InverseLerp(extent.min.y, extent.max.y, vertex.Position.y);
        const Pixel tint = bottomColor ? Pixel::From(Lerp(*bottomColor, color, height)) : plainTint;
        geometry.Vertices.push_back({Vec3(matrix * Vec4(vertex.Position, 1)), Normalized(normalMatrix * vertex.Normal),
                                     vertex.Uv, tint, glowTint, emission});
    }
    // A mirror turns every triangle inside out, which the reverse order undoes.
    const bool isMirrored = glm::determinant(glm::mat3(matrix)) < 0;
    const std::size_t count = form.Indices.size();
    for (std::size_t i = 0; i < count; ++i) {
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
    if (builtMesh) return builtMesh;
    Geometry geometry;
    AppendTo(geometry, Mat4(1));
    builtMesh = std::make_shared<Mesh>(std::move(geometry));
    return builtMesh;
}

std::shared_ptr<Material> Shape::SharedMaterial() const {
    if (std::shared_ptr<Material> given = Renderer::SharedMaterial()) return given;
    const TextureWrap wrap = tile.x > 0 || tile.y > 0 ? TextureWrap::Repeat : TextureWrap::Clamp;
    return StockMaterials::Scenery(SurfaceKind(), texture.Shared(), wrap);
}

Bounds Shape::LocalBounds() const {
    return builtMesh ? builtMesh->LocalBounds() : FormBounds().Transformed(Placement());
}

Bounds Shape::FormBounds() const {
    const Vec3 half = glm::abs(size) * 0.5f;
    return {-half, half};
}

const Texture* Shape::SeeThroughPicture() const {
    const bool isStretched = tile.x <= 0 && tile.y <= 0;
    if (!texture || !isStretched || Renderer::SharedMaterial() || SurfaceKind() == Surface::Opaque) return nullptr;
    mayBeCut = true;
    return texture.Get();
}

void Shape::OnMaterialChanged() {
    // A material may show what was cut away. Any other mesh stays, with whatever was added to it.
    if (std::exchange(mayBeCut, false)) builtMesh.reset();
    LeaveCluster();
}

void Shape::OnEnable() {
    if (cluster) cluster->NoteToggle();
    SetListed(!cluster);
}

void Shape::OnDisable() {
    if (cluster) cluster->NoteToggle();
    SetListed(false);
}

void Shape::LeaveCluster() {
    if (!cluster) return;
    std::exchange(cluster, nullptr)->NoteToggle();
    SetListed(IsActiveAndEnabled());
}

Mat4 Shape::Placement() const {
    const Quat turn = FromEuler(rotation);
    return ComposeMatrix(at + turn * ((0.5f - pivot) * size), turn, Vec3(1));
}

Surface Shape::SurfaceKind() const {
    if (surface) return *surface;
    const bool isSeeThrough =
        color.a < 1 || (bottomColor && bottomColor->a < 1) || (texture && texture->HasTransparency());
    return isSeeThrough ? Surface::Blended : Surface::Opaque;
}

}  // namespace wf
