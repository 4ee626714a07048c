/*
 * Keeps the enabled screen canvases in one global list, sorted by sorting order, and fits their
 * rectangles to the window. Enabling a canvas inserts and fits it, disabling removes it, and
 * FitAllToScreen refits those whose recorded size is out of date. For drawing, ScreenCover looks
 * for an opaque graphic that fills the screen, and DrawScreenCanvases can then start from it.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/batch.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace wf {

WF_COMPONENT(Canvas);
WF_COMPONENT(CanvasGroup);
WF_COMPONENT(RectMask);

namespace {

struct EnabledCanvases {
    std::vector<Handle<Canvas>> List;
};

}  // namespace

void Canvas::Describe(Fields& f) {
    f("sortingOrder", sortingOrder);
}

// The smaller ratio wins, so the reference area fits whole: a screen of 1080 by 2400 gives 1 and
// 1.25, hence 1.
float Canvas::ScaleFactor() {
    const Vec2 fit = Screen::Size() / kReferenceSize;
    return std::min(fit.x, fit.y);
}

// On a screen of 1440 by 1920 the scale is 1 and the overhang 360 units; in a window narrower than
// the reference shape it is 0.
float Canvas::Overhang() {
    return std::max(Screen::Size().x / ScaleFactor() - kReferenceSize.x, 0.f);
}

std::vector<Handle<Canvas>> Canvas::All() {
    return Global<EnabledCanvases>().List;
}

void Canvas::FitAllToScreen() {
    for (const Handle<Canvas>& canvas : All()) {
        if (canvas && canvas->fittedScreenSize != Screen::Size()) canvas->FitToScreen();
    }
}

namespace {

/// Depth means nothing here, and a card that turns about its Y axis must not leave the clip volume.
Mat4 Flatten() {
    return ComposeMatrix({}, Quat(1, 0, 0, 0), {1, 1, 0});
}

/// Whether the rectangle, as the canvas draws it, covers the whole screen: unturned, and neither clipped nor short of
/// an edge by more than a rounding.
bool CoversScreen(const CanvasNode& node) {
    constexpr float kSlack = 1e-3f;
    const Mat4 toScreen = Flatten() * node.Object.LocalToWorld();
    // The bounding box of a turned rectangle would claim corners that it leaves bare. A mirrored
    // one passes, as min and max put its corners in order.
    if (std::abs(toScreen[1][0]) > 0 || std::abs(toScreen[0][1]) > 0) return false;
    const Rect& local = node.Transform.LocalRect();
    const Vec2 a(toScreen * Vec4(local.Min(), 0, 1));
    const Vec2 b(toScreen * Vec4(local.Max(), 0, 1));
    Rect drawn = Rect::FromCorners(glm::min(a, b), glm::max(a, b));
    if (node.Clip) drawn = drawn.Intersection(*node.Clip);
    const Vec2 low = drawn.Min();
    const Vec2 high = drawn.Max();
    return low.x <= kSlack && low.y <= kSlack && high.x >= Screen::Size().x - kSlack &&
           high.y >= Screen::Size().y - kSlack;
}

}  // namespace

const Graphic* Canvas::ScreenCover() {
    const Graphic* cover = nullptr;
    for (const Handle<Canvas>& canvas : All()) {
        WalkCanvas(canvas->Object(), [&](const CanvasNode& node) {
            // The walk cannot be stopped early, so once a cover is found the remaining nodes are
            // skipped here.
            if (cover || node.Alpha <= 0) return;
            ForEachEnabled<Graphic>(node.Object, [&](Graphic& graphic) {
                if (!cover && graphic.HidesRect(node.Alpha) && CoversScreen(node)) cover = &graphic;
            });
        });
        if (cover) return cover;
    }
    return nullptr;
}

void Canvas::DrawScreenCanvases(const Graphic* cover) {
    const Mat4 flatten = Flatten();
    Batch batch;
    bool isCoverReached = !cover;
    for (const Handle<Canvas>& canvas : All()) {
        const bool holdsCover = !isCoverReached && cover->Object().IsWithin(canvas->Object());
        // Canvases below the one that holds the cover are skipped, that one starts at the cover,
        // and later ones are drawn whole.
        if (!isCoverReached && !holdsCover) continue;
        DrawCanvas(canvas->Object(), batch, flatten, ScaleFactor(), holdsCover ? cover : nullptr);
        isCoverReached = true;
    }
}

void Canvas::OnEnable() {
    std::vector<Handle<Canvas>>& list = Global<EnabledCanvases>().List;
    const auto isAbove = [this](const Handle<Canvas>& other) { return other->sortingOrder > sortingOrder; };
    // Goes before the first canvas of a higher order, so equals keep the order in which they were
    // enabled: a 3 joining 0, 3, 5 lands just before the 5.
    list.insert(std::ranges::find_if(list, isAbove), this);
    FitToScreen();
}

void Canvas::OnDisable() {
    // Entries whose canvas no longer exists are dropped as well.
    std::erase_if(Global<EnabledCanvases>().List, [this](const Canvas* other) { return !other || other == this; });
}

void Canvas::FitToScreen() {
    fittedScreenSize = Screen::Size();
    Object().SetLocalScale(Vec3(ScaleFactor()));

    RectTransform& rect = *RectTransform::Of(*this);
    rect.SetAnchoredPosition(fittedScreenSize / 2.f);
    // The width stays 1080 units. A screen of 1080 by 2400 makes the height 2400; one of 1440 by
    // 1920 leaves it at 1920.
    rect.SetSizeDelta({kReferenceSize.x, fittedScreenSize.y / ScaleFactor()});
    rect.RefreshTree();
}

void CanvasGroup::Describe(Fields& f) {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
}

// Climbs from the object itself to the root. One enabled group that is not interactable is enough
// to refuse; a disabled group has no say.
bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        const Ptr<CanvasGroup> group = step->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace wf
