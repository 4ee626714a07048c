#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace wf {

class DrawQueue;

/// Something that cameras draw while it is enabled. A subclass gives its bounds and draws itself, with
/// `RenderPass::Draw` or through a `Batch`; one that overrides `OnEnable`, `OnDisable` or `Describe` calls these too.
class Renderer : public Component, public Drawable {
public:
    void Describe(Fields& f) override;

    virtual Bounds LocalBounds() const = 0;

    /// The box round `LocalBounds`, unless overridden.
    virtual Bounds WorldBounds() const;

    /// Whether an enabled camera had the bounds in view at the last visibility step.
    bool IsVisible() const { return isVisible; }

    /// The material drawn with, which other renderers may share. Null for a renderer that needs none.
    virtual std::shared_ptr<Material> SharedMaterial() const;
    void SetMaterial(std::shared_ptr<Material> value);

    /// A material that only this renderer uses: a copy of the shared one, made on the first call.
    std::shared_ptr<Material> OwnMaterial();

    /// Added to the material's order: higher is drawn later.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// Adds what is to be drawn. By default that is this renderer, as its material says, or as blended without one.
    virtual void Enqueue(DrawQueue& queue);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnMaterialChanged() {}

    /// While unlisted, a renderer is neither drawn nor tested for visibility.
    void SetListed(bool value);

private:
    friend class RenderWorld;

    Asset<Material> material;
    int sortingOrder = 0;
    bool ownsMaterial = false;
    bool isVisible = false;
    bool isListed = false;
    bool isKnownToWorld = false;
};

}  // namespace wf
