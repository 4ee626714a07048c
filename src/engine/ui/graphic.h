#pragma once

#include "engine/core/resources.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace wf {

class RectTransform;

/// Something that a canvas draws in its object's rectangle. An object may have several, drawn in component order.
/// A subclass that overrides `Describe`, `OnEnable` or `OnDisable` calls these too.
class Graphic : public Component {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override { SetMeshDirty(); }

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Multiplies everything drawn and leaves the colour alone: how controls show a press.
    void SetTint(const Color& value) { tint = value; }

    /// Whether the rectangle stops pointers.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// Null draws texture times colour.
    const std::shared_ptr<Material>& GetMaterial() const { return material.Shared(); }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    /// Throws when the object has none.
    RectTransform& GetRectTransform() const;

    /// Whether it draws beyond its rectangle, which then says nothing of whether a mask hides it.
    virtual bool OverflowsRect() const { return false; }

    /// Whether, under a fade of `alpha`, every pixel of its rectangle is drawn fully opaque, hiding what lies beneath.
    bool HidesRect(float alpha) const;

    /// For the canvas, which has set the batch's transform.
    void Draw(Batch& batch, const std::optional<Rect>& scissor, float alpha, float pixelsPerUnit);

protected:
    /// Whether the mesh is one quad of the whole rectangle in the colour alone, untextured.
    virtual bool IsPlainRect() const { return false; }

    /// Fills an empty mesh. Runs before drawing, after `SetMeshDirty` or a change of colour, rectangle or sharpness.
    virtual void BuildMesh(UiMesh& mesh) = 0;

    /// For a graphic that may leave out of its mesh what a mask hides: then it is rebuilt whenever more of it comes
    /// into view than `ShownArea` held.
    virtual bool BuildsShownAreaOnly() const { return false; }
    /// In the rectangle's units, a little more than a mask lets show; none when anything may show.
    const std::optional<Rect>& ShownArea() const { return builtArea; }

    void SetMeshDirty() { isMeshDirty = true; }
    /// To be called when the size that the graphic would like to have has changed.
    void SetLayoutDirty();

    void OnEnable() override;
    void OnDisable() override;

private:
    Color color = Color::White;
    Color tint = Color::White;
    bool raycastTarget = true;
    Asset<Material> material;

    UiMesh builtMesh;
    Rect builtRect;
    std::optional<Rect> builtArea;
    Color builtColor;
    bool isMeshDirty = true;
};

}  // namespace wf
