/*
 * Sets up the root canvas and places objects on its layers. Awake sets the drag threshold and
 * creates one stretched container per layer, Initialize publishes the canvas through canvasRef,
 * and AddChild parents objects to the container that GetLayer finds.
 */
#include "framework/ui/canvas_ui_view.h"

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace wf {

WF_COMPONENT(CanvasUIView);

void CanvasUIView::Describe(Fields& f) {
    f("dragThresholdInInches", dragThresholdInInches);
}

void CanvasUIView::Awake() {
    OnSizeChanged();
    // Counts on SceneLoad being the last layer; one declared after it would get no container.
    for (int i = 0; i <= static_cast<int>(CanvasLayer::SceneLoad); ++i) {
        const auto layer = static_cast<CanvasLayer>(i);
        RectTransform& container = RectTransform::Create(ToText(layer), Object());
        container.Stretch();
        layers[layer] = &container.Object();
    }
}

void CanvasUIView::OnSizeChanged() {
    // At 160 dpi, 0.05 inches give 8 pixels.
    Global<EventSystem>().SetPixelDragThreshold(RoundToInt(dragThresholdInInches * Screen::Dpi()));
}

void CanvasUIView::Initialize() {
    canvasRef->Set(this);
}

Vec2 CanvasUIView::ScreenToCanvas(Vec2 screenPosition) const {
    return Object().InverseTransformPoint({screenPosition, 0});
}

RectTransform& CanvasUIView::GetRectTransform() const {
    return *RectTransform::Of(*this);
}

Ptr<SceneObject> CanvasUIView::GetLayer(CanvasLayer layer) const {
    const auto container = layers.find(layer);
    return container != layers.end() ? container->second.Get() : nullptr;
}

void CanvasUIView::AddChild(SceneObject& child, CanvasLayer layer) {
    // For an unknown layer the child keeps its parent.
    if (const auto container = GetLayer(layer)) child.SetParent(container);
}

}  // namespace wf
