/*
 * Gathers triangles into runs, one for each stretch that shares a texture, and submits the runs to
 * a batch in the order they were begun. Vertices and triangles go to the last run, so the texture
 * has to be set before they are added. Indices count from zero within a run, so a triangle must
 * not name vertices from before a change of texture.
 */
#include "engine/ui/ui_mesh.h"

namespace wf {

void UiMesh::Reset(float newPixelsPerUnit) {
    pixelsPerUnit = newPixelsPerUnit;
    runs.resize(1);
    runs[0].Source = nullptr;
    runs[0].Vertices.clear();
    runs[0].Indices.clear();
    runs[0].HasColor = false;
}

void UiMesh::SetTexture(std::shared_ptr<Texture> texture) {
    if (runs.back().Source == texture) return;
    // A run without vertices is reused: setting A and then B before any vertex leaves one run,
    // with B.
    if (!runs.back().Vertices.empty()) runs.emplace_back();
    runs.back().Source = std::move(texture);
}

std::uint32_t UiMesh::AddVertex(Vec2 position, const Color& color, Vec2 uv) {
    std::vector<BatchVertex>& vertices = runs.back().Vertices;
    vertices.push_back({Vec3(position, 0), uv, Pixel::From(color)});
    runs.back().HasColor |= vertices.back().Tint.A > 0;
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    runs.back().Indices.insert(runs.back().Indices.end(), {a, b, c});
}

void UiMesh::AddQuad(const Rect& rect, const Color& color, const Rect& uv) {
    const std::uint32_t first = AddVertex(rect.Min(), color, uv.Min());
    AddVertex({rect.x, rect.Max().y}, color, {uv.x, uv.Max().y});
    AddVertex(rect.Max(), color, uv.Max());
    AddVertex({rect.Max().x, rect.y}, color, {uv.Max().x, uv.y});
    // With first = 0 the corners are 0 min, 1 (min x, max y), 2 max and 3 (max x, min y); the
    // triangles 0-1-2 and 0-2-3 share the diagonal 0-2.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UiMesh::Draw(Batch& batch, BatchStyle style, const Color& tint) const {
    const bool blendsByAlpha = !style.CustomMaterial && style.Blend == BlendMode::Alpha;
    const bool isClear = blendsByAlpha && Pixel::From(tint).A == 0;
    for (const Run& run : runs) {
        if (run.Indices.empty() || isClear || (blendsByAlpha && !run.HasColor)) continue;
        style.MainTexture = run.Source.get();
        batch.SetStyle(style);
        if (tint == Color::White) {
            batch.AddTriangles(run.Vertices, run.Indices);
            continue;
        }
        // Tints a copy, as the mesh may be drawn again with another tint.
        std::vector<BatchVertex> tinted = run.Vertices;
        for (BatchVertex& vertex : tinted) vertex.Tint = Pixel::From(vertex.Tint.ToColor() * tint);
        batch.AddTriangles(tinted, run.Indices);
    }
}

}  // namespace wf
