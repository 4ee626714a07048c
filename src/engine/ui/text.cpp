/*
 * Shapes a string, lays it out in the rectangle and turns the result into quads. Two lazy caches
 * carry the work: Shaped depends on the text, font and style, while GetLayout depends on that and
 * on the box. Setters only drop the caches through Reshape, and the next query or mesh build fills
 * them again. Layout coordinates start at the top left corner, so TopLeft converts between them
 * and the rectangle's local units.
 */
#include "engine/ui/text.h"

#include "engine/core/global.h"
#include "engine/core/utf8.h"
#include "engine/text/glyph_atlas.h"

namespace wf {
namespace {

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
}

}  // namespace

WF_COMPONENT(Text);

void Text::Describe(Fields& f) {
    Graphic::Describe(f);
    f("text", text);
    f("font", font);
    f("size", style.Size);
    f("bold", style.Bold);
    f("italic", style.Italic);
    f("richText", style.RichText);
    f("align", align);
    f("wrap", wrap);
    f("truncate", truncate);
    f("bestFit", bestFit);
    f("minSize", minSize);
    f("lineSpacing", lineSpacing);
    f("outline", outline);
    f("outlineColor", outlineColor);
}

template <class T>
void Text::Change(T& setting, T value) {
    if (setting == value) return;
    setting = std::move(value);
    Reshape();
}

void Text::SetText(std::string value) {
    Change(text, std::move(value));
}

void Text::SetFont(std::shared_ptr<Font> value) {
    if (value == font.Shared()) return;
    font = std::move(value);
    Reshape();
}

void Text::SetRichText(bool value) {
    Change(style.RichText, value);
}

void Text::SetFontSize(float value) {
    Change(style.Size, value);
}

void Text::SetWrap(bool value) {
    Change(wrap, value);
}

void Text::SetBestFit(bool value) {
    Change(bestFit, value);
}

void Text::SetHighlight(int begin, int end, const Color& color) {
    const Highlight value{begin, end, color};
    // The highlight affects neither shaping nor layout, so both caches stay and only the mesh is
    // rebuilt.
    if (std::exchange(highlight, value) != value) SetMeshDirty();
}

void Text::Reshape() {
    isShaped = false;
    layout.reset();
    SetMeshDirty();
    if (IsActiveAndEnabled()) SetLayoutDirty();
}

const ShapedText& Text::Shaped() const {
    if (!isShaped) shaper.Shape(font ? font.Shared() : Font::Default(), text, style, shaped);
    isShaped = true;
    return shaped;
}

const TextLayout& Text::GetLayout() const {
    // The box is put together on each call and compared with the last one, so a resized rectangle
    // is noticed without any call to Reshape. The reference returned lasts only until the layout
    // is next replaced or reset.
    const TextBox box{.Size = GetRectTransform().Size(),
                      .Alignment = {align.Center().x, 1 - align.Center().y},
                      .Wrap = wrap,
                      .Truncate = truncate,
                      .LineSpacing = lineSpacing,
                      .MinFontSize = bestFit ? minSize : 0};
    if (!layout || box != layoutBox) {
        layout.emplace(Shaped(), box);
        layoutBox = box;
    }
    return *layout;
}

Vec2 Text::MeasureAt(float width) const {
    // Leaves out the least font size and truncation, so best fit does not influence the measured
    // size.
    return MeasureText(Shaped(), {.Size = {width, TextBox::kUnbounded}, .Wrap = wrap, .LineSpacing = lineSpacing});
}

float Text::PreferredWidth() const {
    return MeasureAt(TextBox::kUnbounded).x;
}

float Text::PreferredHeight() const {
    return MeasureAt(GetRectTransform().Size().x).y;
}

LayoutSize Text::Measure(UiAxis axis) {
    const float preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight();
    // An axis on which the text can adapt reports a minimum of 0: across by wrapping, down by
    // truncating, and both ways with best fit. Otherwise the minimum is the whole preferred size.
    const bool givesWay = bestFit || (axis == kHorizontal ? wrap : truncate);
    return {.Min = givesWay ? 0 : preferred, .Preferred = preferred};
}

Vec2 Text::TopLeft() const {
    const Rect& rect = GetRectTransform().LocalRect();
    // Local y rises upwards: a rectangle at y -20 with height 40 has its top at 20.
    return {rect.x, rect.y + rect.height};
}

Rect Text::CharacterBox(int character) const {
    return Moved(GetLayout().CharacterBox(character), TopLeft());
}

int Text::CaretAt(Vec2 localPoint) const {
    return GetLayout().CaretAt(localPoint - TopLeft());
}

std::string Text::DisplayedText() const {
    std::string displayed;
    for (const ShapedCharacter& character : Shaped().Characters) Utf8::Append(displayed, character.Code);
    return displayed;
}

void Text::BuildMesh(UiMesh& mesh) {
    // Added before the glyphs so that the band lies behind them.
    AddHighlight(mesh);

    // The outline fades with the text: alphas of 0.5 and 0.5 give 0.25.
    const TextInk ink{GetColor(), outlineColor.WithAlpha(outlineColor.a * GetColor().a), outline};
    const Vec2 origin = TopLeft();
    // The atlas works in layout coordinates, so the shown area is moved by the negative origin,
    // and the quads are moved back below. No area means no limit.
    const std::optional<Rect> shown = ShownArea() ? std::optional(Moved(*ShownArea(), -origin)) : std::nullopt;
    const GlyphQuads glyphs = Global<GlyphAtlas>().Build(GetLayout(), ink, mesh.PixelsPerUnit(), shown);
    mesh.SetTexture(glyphs.Page);
    for (const GlyphQuad& quad : glyphs.Quads) mesh.AddQuad(Moved(quad.Area, origin), quad.Tint, quad.Uv);
}

bool Text::OverflowsRect() const {
    const Vec2 room = GetRectTransform().LocalRect().Size();
    const Vec2 needed = GetLayout().Size();
    return needed.x > room.x || needed.y > room.y;
}

void Text::AddHighlight(UiMesh& mesh) const {
    for (const TextLine& line : GetLayout().Lines()) {
        const int begin = std::max(highlight.Begin, line.Begin);
        const int end = std::min(highlight.End, line.End);
        if (begin >= end) continue;
        mesh.AddQuad(Rect::FromCorners(CharacterBox(begin).Min(), CharacterBox(end - 1).Max()), highlight.Tint);
    }
}

}  // namespace wf
