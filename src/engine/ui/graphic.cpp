#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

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
    return !material && IsPlainRect() && Pixel::From(drawn).A == 255;
}

void Graphic::Draw(Batch& batch, const std::optional<Rect>& scissor, float alpha, float pixelsPerUnit) {
    const Rect& rect = GetRectTransform().LocalRect();
    if (isMeshDirty || rect != builtRect || color != builtColor || pixelsPerUnit != builtMesh.PixelsPerUnit()) {
        isMeshDirty = false;
        builtRect = rect;
        builtColor = color;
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
