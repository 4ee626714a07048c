/*
 * Draws a text as one textured rectangle centred on its object. GetLettering rasterizes the text
 * when it is first needed and keeps the result, which both LocalBounds and Draw read, until
 * SetText or SetFont discards it. The colour is applied only when drawing.
 */
#include "engine/text/text_mesh.h"

#include "engine/render/batch.h"
#include "engine/text/text_layout.h"

namespace wf {
namespace {

constexpr float kLeastShrink = 0.25f;

}  // namespace

WF_COMPONENT(TextMesh);

void TextMesh::Describe(Fields& f) {
    Renderer::Describe(f);
    f("text", text);
    f("font", font);
    f("size", size);
    f("box", box);
    f("outline", outline);
    f("outlineColor", outlineColor);
    f("color", color);
    f("richText", richText);
    f("resolution", resolution);
}

void TextMesh::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    lettering.reset();
}

void TextMesh::SetFont(std::shared_ptr<Font> value) {
    font = std::move(value);
    lettering.reset();
}

const TextMesh::Lettering& TextMesh::GetLettering() const {
    if (lettering) return *lettering;
    // Keeps an empty result, which Draw skips, and guards the divisions by size and pixelsPerUnit
    // below.
    if (size <= 0 || resolution <= 0) return lettering.emplace();

    // One em is `resolution` pixels: at resolution 64 and size 0.5, a unit has 128.
    const float pixelsPerUnit = resolution / size;
    const ShapedText shaped(font ? font.Shared() : Font::Default(), text, {.Size = resolution, .RichText = richText});
    TextBox room{.Alignment = Vec2(0.5f), .MinFontSize = resolution * kLeastShrink};
    // The box is converted to pixels; without one, the room is measured from the text itself.
    room.Size = box ? *box * pixelsPerUnit : MeasureText(shaped, room);

    TextPicture picture =
        RasterizeText({shaped, room}, {.Outline = outlineColor, .OutlineWidth = outline * pixelsPerUnit});
    if (picture.Image.IsEmpty()) return lettering.emplace();

    // The layout's origin is the top left corner, so a room of 200 by 100 has its centre at (100,
    // -50).
    const Vec2 centre(room.Size.x / 2, -room.Size.y / 2);
    return lettering.emplace(Lettering{std::make_shared<Texture>(std::move(picture.Image), TextureFilter::Mipmapped),
                                       Rect::FromCorners((picture.Area.Min() - centre) / pixelsPerUnit,
                                                         (picture.Area.Max() - centre) / pixelsPerUnit)});
}

Bounds TextMesh::LocalBounds() const {
    const Rect& area = GetLettering().Area;
    return {Vec3(area.Min(), 0), Vec3(area.Max(), 0)};
}

void TextMesh::Draw(RenderPass& pass) {
    const auto& [letters, area] = GetLettering();
    if (!letters) return;

    // Declared before the batch, so that it outlives the batch, which gets only a raw pointer.
    const std::shared_ptr<Material> material = SharedMaterial();
    Batch batch(pass);
    batch.SetStyle({.MainTexture = letters.get(), .CustomMaterial = material.get()});
    batch.SetTransform(Object().LocalToWorld());
    batch.AddRect(area, color);
}

}  // namespace wf
