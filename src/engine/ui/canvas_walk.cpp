/*
 * Walks an interface tree depth first, parents before children, and hands the visitor each
 * rectangle with the alpha, pointer blocking and clip gathered from above. Drawing goes through
 * this walk, so what is visited later is painted on top. DrawCanvas adds the choice of which
 * graphics are worth sending to the batch.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/world_canvas.h"

namespace wf {

namespace {

struct Inherited {
    float Alpha = 1;
    bool BlocksRaycasts = true;
    bool CanClip = true;
    std::optional<Rect> Clip;
};

// The state is passed by value, so what a group or mask changes reaches its own subtree and not
// its siblings. Groups of alpha 0.5 inside one another give 0.25.
void Walk(SceneObject& object, Inherited state, const CanvasVisitor& visit) {
    if (const CanvasGroup* group = FindEnabled<CanvasGroup>(object)) {
        state.Alpha *= group->Alpha();
        state.BlocksRaycasts &= group->BlocksRaycasts();
    }
    if (const Ptr<RectTransform> rect = RectTransform::Of(object)) {
        visit({object, *rect, state.Alpha, state.BlocksRaycasts, state.Clip});
        // Read after the visit, so a mask clips its descendants but not the graphics on its own
        // object. Nested masks intersect.
        if (state.CanClip && FindEnabled<RectMask>(object)) {
            const Rect area = rect->ScreenRect();
            state.Clip = state.Clip ? state.Clip->Intersection(area) : area;
        }
    }
    // Objects without a rectangle are not visited, yet their children are. An inactive child hides
    // its whole subtree.
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) Walk(*child, state, visit);
    }
}

/// Leaves room for shadows and outlines, which reach a little beyond their rectangles.
bool IsClippedAway(const CanvasNode& node, float pixelsPerUnit) {
    constexpr float kOverdraw = 64;
    if (!node.Clip) return false;
    // A negative inset grows the rectangle: at half a pixel per unit, by 32 pixels on each side.
    const float margin = -kOverdraw * pixelsPerUnit;
    const Rect shown =
        Insets{margin, margin, margin, margin}.Shrink(node.Transform.ScreenRect()).Intersection(*node.Clip);
    return shown.width <= 0 || shown.height <= 0;
}

}  // namespace

void WalkCanvas(SceneObject& root, const CanvasVisitor& visit) {
    // Clips are in screen pixels, which do not fit the rectangles of a canvas in the world.
    Walk(root, {.CanClip = !root.GetComponent<WorldCanvas>()}, visit);
}

void WalkAllCanvases(const CanvasVisitor& visit) {
    for (const Handle<WorldCanvas>& canvas : WorldCanvas::All()) {
        const Handle<Camera> camera = canvas->EventCamera();
        if (camera && canvas->IsVisible()) WalkCanvas(canvas->Object(), visit);
    }
    for (const Handle<Canvas>& canvas : Canvas::All()) WalkCanvas(canvas->Object(), visit);
}

void DrawCanvas(SceneObject& root, Batch& batch, const Mat4& toTarget, float pixelsPerUnit, const Graphic* from) {
    bool isFromReached = !from;
    WalkCanvas(root, [&](const CanvasNode& node) {
        if (node.Alpha <= 0) return;
        ForEachEnabled<Graphic>(node.Object, [&](Graphic& graphic) {
            // `from` itself is drawn. Canvas::ScreenCover picks it from nodes with alpha above 0,
            // so the return above does not pass it by.
            isFromReached = isFromReached || &graphic == from;
            if (!isFromReached) return;
            if (IsClippedAway(node, pixelsPerUnit) && !graphic.OverflowsRect()) return;
            batch.SetTransform(toTarget * node.Object.LocalToWorld());
            graphic.Draw(batch, node.Clip, node.Alpha, pixelsPerUnit);
        });
    });
}

}  // namespace wf
