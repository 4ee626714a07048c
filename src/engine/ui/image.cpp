/*
 * Builds the meshes of sprites and raw textures. `Image::BuildMesh` takes one of four shapes: a
 * radial fill, a linear fill, nine slices for a sprite with a border, or a single quad. Setters
 * that change the shape or the texture mark the mesh dirty, while the base class notices colour
 * and rectangle by itself.
 */
#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

namespace wf {

WF_COMPONENT(Image);
WF_COMPONENT(RawImage);

namespace {

bool HasBorder(const Sprite& sprite) {
    const SpriteBorder& border = sprite.Border();
    return border.Left + border.Bottom + border.Right + border.Top > 0;
}

/// Where a line from the middle of the unit square leaves it, a fraction of a turn clockwise from the top.
Vec2 PointOnUnitSquare(float turns) {
    // Dividing by the larger component moves the point from the circle out to the square: 0 turns
    // gives (0.5, 1), and an eighth gives the corner (1, 1).
    const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("sprite", sprite);
    f("preserveAspect", preserveAspect);
    f("fill", fill);
    f("fillAmount", fillAmount);
    f("borderScale", borderScale);
}

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    sprite = std::move(value);
    SetMeshDirty();
}

void Image::SetFillAmount(float value) {
    fillAmount = Clamp01(value);
    SetMeshDirty();
}

void Image::BuildMesh(UiMesh& mesh) {
    const Rect rect = DrawnRect();
    // The mesh stays empty; a later change of colour or rectangle builds it again.
    if (GetColor().a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    if (sprite) mesh.SetTexture(sprite->GetTexture());

    if (fill == FillMethod::Radial) {
        BuildRadialFill(mesh, rect);
    } else if (fill != FillMethod::None) {
        BuildLinearFill(mesh, rect);
    } else if (sprite && HasBorder(*sprite)) {
        BuildSliced(mesh, rect);
    } else {
        mesh.AddQuad(rect, GetColor());
    }
}

Rect Image::DrawnRect() const {
    const Rect& rect = GetRectTransform().LocalRect();
    if (!preserveAspect || !sprite) return rect;
    // A sprite of 100 by 50 in a 200 by 200 rectangle fits 2 and 4 times; the smaller factor makes
    // it 200 by 100.
    const Vec2 fit = rect.Size() / sprite->PixelSize();
    const Vec2 half = sprite->PixelSize() * std::min(fit.x, fit.y) / 2.f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

void Image::BuildSliced(UiMesh& mesh, const Rect& rect) const {
    const SpriteBorder& border = sprite->Border();
    const Vec2 low{border.Left, border.Bottom};
    const Vec2 high{border.Right, border.Top};

    // Borders that do not fit shrink on both axes, so that corners keep their shape.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1));
    // Borders of 20 and 20 in a width of 30 give 0.75, so they are drawn 15 wide. The floor of 1
    // above avoids a division by zero on an axis without borders.
    const float scale = std::min({borderScale, room.x, room.y});

    // Both arrays hold the same four cuts, in units and in texture coordinates. Only the drawn
    // borders are scaled.
    const Vec2 lines[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const Vec2 uvs[] = {Vec2(0), low / sprite->PixelSize(), 1.f - high / sprite->PixelSize(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            mesh.AddQuad(Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}), GetColor(),
                         Rect::FromCorners({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}));
        }
    }
}

void Image::BuildLinearFill(UiMesh& mesh, const Rect& rect) const {
    // Rectangle and texture are cut alike, so the sprite is uncovered rather than squeezed.
    const Vec2 part = fill == FillMethod::Horizontal ? Vec2(fillAmount, 1) : Vec2(1, fillAmount);
    mesh.AddQuad({rect.x, rect.y, rect.width * part.x, rect.height * part.y}, GetColor(), {0, 0, part.x, part.y});
}

void Image::BuildRadialFill(UiMesh& mesh, const Rect& rect) const {
    // Steps of an eighth put a vertex on each corner that the fill passes; a longer step would cut
    // it off. An amount of 0.3 ends its triangles at 0.125, 0.25 and 0.3.
    constexpr float kCornerToEdge = 1.f / 8;
    const auto addVertex = [&](Vec2 uv) { return mesh.AddVertex(rect.Min() + uv * rect.Size(), GetColor(), uv); };

    const std::uint32_t center = addVertex(Vec2(0.5f));
    addVertex(PointOnUnitSquare(0));
    for (float turns = 0; turns < fillAmount; turns += kCornerToEdge) {
        const std::uint32_t next = addVertex(PointOnUnitSquare(std::min(turns + kCornerToEdge, fillAmount)));
        // `next - 1` is the previous rim point, so no other vertex may be added in between.
        mesh.AddTriangle(center, next - 1, next);
    }
}

void RawImage::Describe(Fields& f) {
    Graphic::Describe(f);
    f("texture", texture);
    f("uvRect", uvRect);
}

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    SetMeshDirty();
}

void RawImage::BuildMesh(UiMesh& mesh) {
    mesh.SetTexture(texture.Shared());
    mesh.AddQuad(GetRectTransform().LocalRect(), GetColor(), uvRect);
}

}  // namespace wf
