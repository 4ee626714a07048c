/*
 * Draws a graphic from a mesh that is kept between frames. `Draw` rebuilds it through the
 * subclass's `BuildMesh` when the colour, rectangle, sharpness or needed area differs from the
 * last build, or after `SetMeshDirty`. Tint, fade and material are applied at drawing, so they
 * need no rebuild.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace wf {

void Graphic::Describe(Fields& f) {
    f("color", color);
    f("raycastTarget", raycastTarget);
    f("material", material);
}

RectTransform& Graphic::GetRectTransform() const {
    return *RectTransform::Of(*this);
}

bool Graphic::HidesRect(float alpha) const {
    // The same sums as drawing makes, so that an alpha that rounds to opaque there is opaque here too.
    const Color drawn = Pixel::From(color).ToColor() * tint.WithAlpha(tint.a * alpha);
    // A custom material may draw anything, so a graphic with one never counts as hiding.
    return !material && IsPlainRect() && Pixel::From(drawn).A == 255;
}

namespace {

bool Holds(const std::optional<Rect>& outer, const std::optional<Rect>& inner) {
    // No area means no limit: it holds everything, and no limited area holds it.
    if (!outer) return true;
    if (!inner) return false;
    return outer->x <= inner->x && outer->y <= inner->y && outer->Max().x >= inner->Max().x &&
           outer->Max().y >= inner->Max().y;
}

/// Half the view again on every side, so that scrolling a little does not rebuild the mesh.
Rect WithRoomToScroll(const Rect& area) {
    // Negative insets grow the area: 200 by 100 becomes 400 by 200.
    const float x = area.width / 2;
    const float y = area.height / 2;
    return Insets{-x, -y, -x, -y}.Shrink(area);
}

}  // namespace

void Graphic::Draw(Batch& batch, const std::optional<Rect>& scissor, float alpha, float pixelsPerUnit) {
    const Rect& rect = GetRectTransform().LocalRect();
    const std::optional<Rect> shown =
        BuildsShownAreaOnly() && scissor ? batch.UntransformedArea(*scissor) : std::nullopt;
    if (isMeshDirty || rect != builtRect || color != builtColor || pixelsPerUnit != builtMesh.PixelsPerUnit() ||
        !Holds(builtArea, shown)) {
        // Cleared before building, so that a `SetMeshDirty` from within `BuildMesh` counts for the
        // next drawing.
        isMeshDirty = false;
        builtRect = rect;
        builtColor = color;
        builtArea = shown ? std::optional(WithRoomToScroll(*shown)) : std::nullopt;
        builtMesh.Reset(pixelsPerUnit);
        BuildMesh(builtMesh);
    }
    builtMesh.Draw(batch, {.CustomMaterial = material.Get(), .Scissor = scissor}, tint.WithAlpha(tint.a * alpha));
}

void Graphic::SetLayoutDirty() {
    Layout::MarkDirty(Object());
}

void Graphic::OnEnable() {
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
}

}  // namespace wf
