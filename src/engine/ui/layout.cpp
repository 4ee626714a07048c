/*
 * Collects the roots of changed layouts in a global queue and works them off in Update. A change
 * climbs to the highest group that it can influence, and that root is queued once. Each root's
 * tree is then walked from the top down, while Measure goes down through nested groups to learn
 * what they ask for. The queue also records the root being arranged, so that changes caused by the
 * arranging inside it are not queued again. LayoutElement and ContentFitter alter what is measured
 * and mark their object when they change.
 */
#include "engine/ui/layout.h"

#include "engine/core/global.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/layout_group.h"

namespace wf {

WF_COMPONENT(LayoutElement);
WF_COMPONENT(ContentFitter);

namespace {

/// Bounds the work of a frame should two components keep resizing each other.
constexpr int kMaxRounds = 4;

struct LayoutQueue {
    std::vector<Handle<const SceneObject>> Roots;
    Handle<const SceneObject> Arranging;
};

/// The highest object whose layout can depend on this one; null when there is none.
const SceneObject* FindLayoutRoot(const SceneObject& object) {
    const bool arranges = FindEnabled<LayoutGroup>(object) || FindEnabled<ContentFitter>(object);
    const SceneObject* root = arranges ? &object : nullptr;
    // The climb ends at the first parent without an enabled group. A label in a row in a column on
    // a plain panel yields the column. A fitter alone does not carry it further, because it
    // measures only the components of its own object.
    for (const SceneObject* above = object.Parent(); above && FindEnabled<LayoutGroup>(*above);
         above = above->Parent()) {
        root = above;
    }
    return root;
}

void ArrangeTree(const SceneObject& object, UiAxis axis) {
    const Ptr<RectTransform> rect = RectTransform::Of(object);
    if (!rect) return;

    const ContentFitter* fitter = FindEnabled<ContentFitter>(object);
    // Fitted before the group arranges, since the children are placed within the size set here. A
    // rectangle that is already placed keeps its size.
    if (fitter && fitter->Fits(axis) && !rect->IsPlaced()) rect->Fit(axis, Layout::Measure(*rect, axis).Preferred);
    if (LayoutGroup* group = FindEnabled<LayoutGroup>(object)) group->Arrange(axis);
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) ArrangeTree(*child, axis);
    }
}

LayoutSize MeasureContent(const SceneObject& object, UiAxis axis) {
    // A graphic behind a group's children is their backdrop, so the larger of the two decides.
    LayoutSize size;
    ForEachEnabled<ILayoutElement>(object, [&](ILayoutElement& element) {
        const LayoutSize asked = element.Measure(axis);
        // Each figure is the larger one by itself, so the minimum may come from one component and
        // the preferred size from another. With no components all stay 0.
        size = {std::max(size.Min, asked.Min), std::max(size.Preferred, asked.Preferred),
                std::max(size.Flexible, asked.Flexible)};
    });
    return size;
}

}  // namespace

void Layout::MarkDirty(const SceneObject& object) {
    const SceneObject* root = FindLayoutRoot(object);
    if (!root) return;

    LayoutQueue& queue = Global<LayoutQueue>();
    // A root outside the tree being arranged is still queued, and gets its turn in a later round.
    if (queue.Arranging && root->IsWithin(*queue.Arranging)) return;
    if (std::ranges::find(queue.Roots, root, &Handle<const SceneObject>::Get) == queue.Roots.end()) {
        queue.Roots.emplace_back(root);
    }
}

void Layout::Update() {
    LayoutQueue& queue = Global<LayoutQueue>();
    // A call made from within the arranging returns at once instead of starting a nested pass.
    if (queue.Arranging) return;
    Canvas::FitAllToScreen();

    struct ArrangingScope {
        LayoutQueue& Queue;
        // Runs on every way out. If the mark stayed set, each later Update would return at once.
        ~ArrangingScope() { Queue.Arranging = nullptr; }
    } scope{queue};
    for (int round = 0; round < kMaxRounds && !queue.Roots.empty(); ++round) {
        // The list is taken out whole, so marks made during this round collect in a fresh one for
        // the next. What is left after the last round waits for the next Update.
        for (const Handle<const SceneObject>& marked : std::exchange(queue.Roots, {})) {
            // The hierarchy may have changed since the mark, and what is inactive is marked again when it returns.
            queue.Arranging = marked && marked->IsActiveInHierarchy() ? FindLayoutRoot(*marked) : nullptr;
            if (!queue.Arranging) continue;
            ArrangeTree(*queue.Arranging, kHorizontal);
            ArrangeTree(*queue.Arranging, kVertical);
        }
    }
}

LayoutSize Layout::Measure(const RectTransform& rect, UiAxis axis) {
    const SceneObject& object = rect.Object();
    const ContentFitter* fitter = FindEnabled<ContentFitter>(object);
    // A fitter on this axis outranks a fixed size, so the content is measured. Otherwise the fixed
    // size serves as both minimum and preferred size, with no flexible share.
    const std::optional<float> fixed = fitter && fitter->Fits(axis) ? std::nullopt : rect.FixedSize(axis);
    const LayoutSize size = fixed ? LayoutSize{*fixed, *fixed, 0} : MeasureContent(object, axis);

    const LayoutElement* element = FindEnabled<LayoutElement>(object);
    return element ? element->Override(axis, size) : size;
}

void LayoutElement::Describe(Fields& f) {
    f("ignoreLayout", ignoreLayout);
    f("minWidth", min[kHorizontal]);
    f("minHeight", min[kVertical]);
    f("preferredWidth", preferred[kHorizontal]);
    f("preferredHeight", preferred[kVertical]);
    f("maxWidth", max[kHorizontal]);
    f("maxHeight", max[kVertical]);
    f("flexibleWidth", flexible[kHorizontal]);
    f("flexibleHeight", flexible[kVertical]);
}

void LayoutElement::SetIgnoreLayout(bool value) {
    ignoreLayout = value;
    if (ignoreLayout) RectTransform::Of(*this)->ReleaseFromLayout();
    Layout::MarkDirty(Object());
}

void LayoutElement::SetPreferredSize(UiAxis axis, std::optional<float> value) {
    // Setting the same value again costs no layout. An empty value differs from 0.
    if (std::exchange(preferred[axis], value) != value) Layout::MarkDirty(Object());
}

// The order makes a set minimum win over a maximum. Content asking for 50 to 200 with a maximum of
// 150 ends at 50 to 150; with a minimum of 180 as well, both become 180. A minimum that comes from
// the content is instead lowered to the preferred size.
LayoutSize LayoutElement::Override(UiAxis axis, LayoutSize size) const {
    size.Preferred = preferred[axis].value_or(size.Preferred);
    if (max[axis]) size.Preferred = std::min(size.Preferred, *max[axis]);
    size.Min = min[axis].value_or(std::min(size.Min, size.Preferred));
    size.Preferred = std::max(size.Preferred, size.Min);
    size.Flexible = flexible[axis].value_or(size.Flexible);
    return size;
}

void LayoutElement::OnEnable() {
    Layout::MarkDirty(Object());
}

void LayoutElement::OnDisable() {
    Layout::MarkDirty(Object());
}

void ContentFitter::Describe(Fields& f) {
    f("fit", fit);
}

bool ContentFitter::Fits(UiAxis axis) const {
    return fit == FitAxes::Both || fit == (axis == kHorizontal ? FitAxes::Width : FitAxes::Height);
}

void ContentFitter::OnEnable() {
    Layout::MarkDirty(Object());
}

void ContentFitter::OnDisable() {
    const Ptr<RectTransform> rect = RectTransform::Of(*this);
    // Released only when the fitter itself is switched off; hiding its object leaves the size in
    // place.
    if (rect && !IsEnabled()) rect->ReleaseFromLayout();
    Layout::MarkDirty(Object());
}

// When the fitting itself causes the resize, the mark falls inside the tree being arranged and is
// dropped, so it does not feed itself.
void ContentFitter::OnSizeChanged() {
    Layout::MarkDirty(Object());
}

}  // namespace wf
