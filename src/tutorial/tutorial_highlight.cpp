#include "tutorial/tutorial_highlight.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/view.h"

namespace wf {

WF_COMPONENT(Spotlight);

void Spotlight::SetOpening(RectTransform* value) {
    opening = value;
}

void Spotlight::LateUpdate() {
    Rect area;
    if (opening) {
        const Rect onScreen = opening->ScreenRect();
        const auto toLocal = [this](Vec2 point) { return Vec2(Object().InverseTransformPoint(Vec3(point, 0))); };
        area = Rect::FromCorners(toLocal(onScreen.Min()), toLocal(onScreen.Max()));
    }
    // The new area is stored and the old one compared with it, so the mesh is rebuilt only when
    // the opening has moved or changed size.
    if (std::exchange(openingArea, area) != area) SetMeshDirty();
}

void Spotlight::BuildMesh(UiMesh& mesh) {
    const Rect& whole = GetRectTransform().LocalRect();
    const Vec2 min = whole.Min();
    const Vec2 max = whole.Max();
    // An opening that reaches past the edge is cut to the rectangle; otherwise the strips would
    // stick out of it.
    const Vec2 from = glm::clamp(openingArea.Min(), min, max);
    const Vec2 to = glm::clamp(openingArea.Max(), min, max);

    // Two strips at full width and two only as high as the hole, so that none overlap and a
    // translucent colour is not laid twice. In a whole of (0,0) to (100,100), a hole from (20,30)
    // to (60,70) leaves y 0 to 30 and 70 to 100 at full width, and between them x 0 to 20 and 60
    // to 100.
    mesh.AddQuad(Rect::FromCorners(min, {max.x, from.y}), GetColor());
    mesh.AddQuad(Rect::FromCorners({min.x, to.y}, max), GetColor());
    mesh.AddQuad(Rect::FromCorners({min.x, from.y}, {from.x, to.y}), GetColor());
    mesh.AddQuad(Rect::FromCorners({to.x, from.y}, {max.x, to.y}), GetColor());
}

StandIn& StandIn::Create(RectTransform& original, SceneObject& parent, bool hideOriginal) {
    SceneObject& holder = RectTransform::Create("StandIn", parent).Object();
    SceneObject& copy = original.Object().Copy(&holder);
    // Left in, the copied views would act a second time beside the original's.
    for (View* view : copy.GetComponentsInChildren<View>(Inactive::Include)) {
        view->SetEnabled(false);
        view->Destroy(true);
    }

    // The original may be in the middle of popping in.
    copy.SetActive(true);
    copy.SetLocalScale(Vec3(1));
    if (const auto group = copy.GetComponent<CanvasGroup>()) group->SetAlpha(1);
    RectTransform& rect = *RectTransform::Of(copy);
    rect.SetBleeds(false);
    // The middle pivot lets a pulse scale and turn the copy in place, and stretching ties its size
    // to the holder, which `Follow` sizes.
    rect.SetPivot(Vec2(0.5f));
    rect.Stretch();

    StandIn& standIn = holder.AddComponent<StandIn>();
    standIn.original = &original;
    if (hideOriginal) standIn.veil = Veil(original, parent);
    standIn.Follow();
    return standIn;
}

Handle<CanvasGroup> StandIn::Veil(RectTransform& original, SceneObject& parent) {
    // The stand-in of the step before goes only at the end of the frame: where it veils the same original, its veil
    // is taken over, so that the original does not show again under the new copy.
    for (StandIn* going : parent.GetComponentsInChildren<StandIn>(Inactive::Include)) {
        if (going->veil && &going->veil->Object() == &original.Object()) return std::exchange(going->veil, {});
    }
    // This has to come after the loop, since a veil is itself a canvas group on the original and
    // would pass for its own.
    if (original.Object().GetComponent<CanvasGroup>()) return {};
    return &original.Object().AddComponent<CanvasGroup>([](CanvasGroup& group) { group.SetAlpha(0); });
}

void StandIn::OnDestroy() {
    if (veil) veil->DestroyComponent();
}

void StandIn::Follow() {
    const bool isShown = original && original->Object().IsActiveInHierarchy();
    // The copy is switched and not the holder, so this component stays active and can show the
    // copy again.
    Copy().SetActive(isShown);
    if (!isShown) return;

    RectTransform::Of(*this)->SetSize(original->Size());
    Object().SetPosition(Vec3(original->ScreenRect().Center(), 0));
    // The canvas's factor is divided out because the holder is scaled by its canvas as well: a
    // world scale of 3 at a factor of 2 gives 1.5.
    Object().SetLocalScale(Vec3(Vec2(original->Object().WorldScale()) / Canvas::ScaleFactor(), 1));
}

}  // namespace wf
