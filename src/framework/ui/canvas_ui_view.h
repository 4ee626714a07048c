/*
 * Implements the root canvas as a view that answers ICanvasUI from its object's transform and from
 * a map of layer containers.
 */
#pragma once

#include <map>

#include "framework/core/view.h"
#include "framework/ui/canvas_ui.h"

namespace wf {

class CanvasUIView : public View, public ICanvasUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    Vec2 ScreenToCanvas(Vec2 screenPosition) const override;
    // At a local scale of 2, 100 x 50 pixels become 50 x 25 units.
    Vec2 ScaleToCanvas(Vec2 scale) const override { return scale / Vec2(Object().LocalScale()); }
    // Reads x alone, so it counts on a uniform scale.
    float GetCanvasScale() const override { return Object().LocalScale().x; }
    RectTransform& GetRectTransform() const override;
    void AddChild(SceneObject& child, CanvasLayer layer) override;
    Ptr<Camera> GetCamera() const override { return nullptr; }
    Ptr<SceneObject> GetLayer(CanvasLayer layer) const override;

    void OnSizeChanged() override;

protected:
    void Awake() override;

private:
    Inject<Ref<ICanvasUI>> canvasRef{this, "canvasRef"};

    float dragThresholdInInches = 0.05f;
    // Empty until Awake, so GetLayer gives null before it.
    std::map<CanvasLayer, Handle<SceneObject>> layers;
};

}  // namespace wf
