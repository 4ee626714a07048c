/*
 * Draws the canvas of its object as a world renderer and keeps a shared list of the enabled ones.
 * OnEnable adds a handle to the list and OnDisable takes it out, so the two have to come in pairs
 * for a canvas to be listed once. All hands out a copy, so a caller can enable or disable canvases
 * while walking the result.
 */
#include "engine/ui/world_canvas.h"

#include "engine/core/global.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_transform.h"

namespace wf {

WF_COMPONENT(WorldCanvas);

namespace {

struct EnabledWorldCanvases {
    std::vector<Handle<WorldCanvas>> List;
};

}  // namespace

void WorldCanvas::Describe(Fields& f) {
    Renderer::Describe(f);
    f("eventCamera", eventCamera);
    f("pixelsPerUnit", pixelsPerUnit);
}

Handle<Camera> WorldCanvas::EventCamera() const {
    return eventCamera ? eventCamera : Handle<Camera>(Camera::Main());
}

std::vector<Handle<WorldCanvas>> WorldCanvas::All() {
    return Global<EnabledWorldCanvases>().List;
}

Bounds WorldCanvas::LocalBounds() const {
    const Ptr<RectTransform> transform = RectTransform::Of(*this);
    const Rect rect = transform ? transform->LocalRect() : Rect{};
    return {Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)};
}

void WorldCanvas::Draw(RenderPass& pass) {
    Batch batch(pass);
    DrawCanvas(Object(), batch, Mat4(1), pixelsPerUnit);
}

void WorldCanvas::OnEnable() {
    Renderer::OnEnable();
    Global<EnabledWorldCanvases>().List.emplace_back(this);
}

void WorldCanvas::OnDisable() {
    Renderer::OnDisable();
    // Handles that have become null are swept out in the same pass.
    std::erase_if(Global<EnabledWorldCanvases>().List,
                  [this](const WorldCanvas* other) { return !other || other == this; });
}

}  // namespace wf
