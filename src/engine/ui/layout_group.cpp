/*
 * Works out how much room groups ask for and places their children, one axis at a time. Measuring
 * and arranging use the same filtered list of items, and positions start from the shared padding
 * and alignment. A linear group adds sizes up along its direction and takes the largest across it,
 * while a grid goes by its cell size and column count and does not measure its children. Setters
 * and events only mark the group. Widths have to be arranged before heights, because a grid
 * without set columns derives its rows from the present width.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/enabled_components.h"

namespace wf {

WF_COMPONENT(VerticalLayout);
WF_COMPONENT(HorizontalLayout);
WF_COMPONENT(GridLayout);

namespace {

// A minimum, maximum or flexible size alone does not count, so a child with only those is still
// stretched across the line or given an equal share.
bool HasOwnSize(const RectTransform& item, UiAxis axis) {
    const LayoutElement* element = FindEnabled<LayoutElement>(item.Object());
    const ContentFitter* fitter = FindEnabled<ContentFitter>(item.Object());
    return item.FixedSize(axis) || (element && element->PreferredSize(axis)) || (fitter && fitter->Fits(axis));
}

LayoutSize Sum(const std::vector<LayoutSize>& sizes) {
    LayoutSize sum;
    for (const LayoutSize& size : sizes) {
        sum = {sum.Min + size.Min, sum.Preferred + size.Preferred, sum.Flexible + size.Flexible};
    }
    return sum;
}

}  // namespace

void LayoutGroup::Describe(Fields& f) {
    f("padding", padding);
    f("align", align);
}

void LayoutGroup::SetPadding(const Insets& value) {
    padding = value;
    Layout::MarkDirty(Object());
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (SceneObject* child : Object().Children()) {
        const Ptr<RectTransform> rect = RectTransform::Of(*child);
        const LayoutElement* element = FindEnabled<LayoutElement>(*child);
        // Only the child's own flag is asked, so the items are found even while an ancestor is
        // hidden.
        if (rect && child->IsActiveSelf() && !(element && element->IgnoresLayout())) items.push_back(rect);
    }
    return items;
}

float LayoutGroup::InnerSize(UiAxis axis) const {
    return RectTransform::Of(*this)->Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedStart(UiAxis axis, float size) const {
    // The alignment counts upwards but positions count down from the top edge, hence the flip: a
    // vertical 1 gives fraction 0. With 300 of room, a size of 100, a left padding of 10 and
    // centring, the start is 10 + 200 * 0.5 = 110. A size larger than the room makes the
    // difference negative, and the overflow is split in the same way.
    const float fraction = axis == kHorizontal ? align.Center().x : 1 - align.Center().y;
    return padding.Leading()[axis] + (InnerSize(axis) - size) * fraction;
}

void LayoutGroup::OnEnable() {
    Layout::MarkDirty(Object());
}

void LayoutGroup::OnDisable() {
    // Switched off, it lets go of its children; merely hidden, it leaves them in place.
    if (!IsEnabled()) std::ranges::for_each(Items(), &RectTransform::ReleaseFromLayout);
    Layout::MarkDirty(Object());
}

void LayoutGroup::OnSizeChanged() {
    Layout::MarkDirty(Object());
}

void LayoutGroup::OnChildrenChanged() {
    Layout::MarkDirty(Object());
}

void LinearLayout::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f("spacing", spacing);
    f("expand", expand);
}

void LinearLayout::SetSpacing(float value) {
    spacing = value;
    Layout::MarkDirty(Object());
}

LayoutSize LinearLayout::Measure(UiAxis axis) {
    const std::vector<RectTransform*> items = Items();
    const auto combine = [&](float total, float size) {
        return axis == direction ? total + size : std::max(total, size);
    };

    LayoutSize total;
    for (const RectTransform* item : items) {
        const LayoutSize size = Layout::Measure(*item, axis);
        total.Min = combine(total.Min, size.Min);
        total.Preferred = combine(total.Preferred, size.Preferred);
    }
    const float gaps = Padding().Total()[axis] + (axis == direction ? TotalSpacing(items.size()) : 0);
    // The flexible share is 0 even if children are flexible, so a nested group does not pass their
    // stretch on to its parent.
    return {total.Min + gaps, total.Preferred + gaps, 0};
}

void LinearLayout::Arrange(UiAxis axis) {
    if (axis == direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayout::ArrangeAlong() {
    const std::vector<RectTransform*> items = Items();
    std::vector<LayoutSize> sizes;
    for (const RectTransform* item : items) {
        const bool takesShare = expand && !HasOwnSize(*item, direction);
        // Sharers ask for nothing of their own, as their content would otherwise make the shares
        // unequal.
        sizes.push_back(takesShare ? LayoutSize{0, 0, 1} : Layout::Measure(*item, direction));
    }

    const LayoutSize total = Sum(sizes);
    const float gaps = TotalSpacing(items.size());
    const float room = InnerSize(direction) - gaps;
    // How far the children get from minimum to preferred size. With totals of 100 and 300 and a
    // room of 200 it is 0.5, so a child asking for 40 to 140 gets 90.
    const float growth = InverseLerp(total.Min, total.Preferred, room);
    // What one unit of flexibility adds. A room of 500, a preferred total of 300 and 4 units give
    // 50 each. The test avoids dividing by zero.
    const float share = total.Flexible > 0 ? std::max(room - total.Preferred, 0.f) / total.Flexible : 0;
    const auto granted = [&](const LayoutSize& size) {
        return Lerp(size.Min, size.Preferred, growth) + size.Flexible * share;
    };

    // Granting is linear, so applying it to the total gives the sum of what the children get.
    float start = AlignedStart(direction, granted(total) + gaps);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->Place(direction, start, granted(sizes[i]));
        start += granted(sizes[i]) + spacing;
    }
}

void LinearLayout::ArrangeAcross(UiAxis axis) {
    for (RectTransform* item : Items()) {
        float size = InnerSize(axis);
        if (HasOwnSize(*item, axis)) {
            const LayoutSize asked = Layout::Measure(*item, axis);
            // The room caps the size, but the minimum wins: in 200 of room, a child preferring 260
            // gets 200, or 220 if that is its minimum.
            size = std::max(std::min(size, asked.Preferred), asked.Min);
        }
        item->Place(axis, AlignedStart(axis, size), size);
    }
}

float LinearLayout::TotalSpacing(size_t itemCount) const {
    // The test for 0 also keeps the unsigned subtraction from wrapping round.
    return itemCount == 0 ? 0 : spacing * static_cast<float>(itemCount - 1);
}

void GridLayout::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f("cellSize", cellSize);
    f("spacing", spacing);
    f("columns", columns);
}

LayoutSize GridLayout::Measure(UiAxis axis) {
    const int count = static_cast<int>(Items().size());
    const float padding = Padding().Total()[axis];
    // The minimum is a single column and the preferred width puts all items in one row, so neither
    // depends on the present width.
    if (axis == kHorizontal && columns == 0) return {Extent(axis, 1) + padding, Extent(axis, count) + padding, 0};
    const float size = GridSize(axis, count) + padding;
    return {size, size, 0};
}

void GridLayout::Arrange(UiAxis axis) {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columnCount = ColumnCount();
    // The grid is aligned as a whole, with full rows, so a short last row begins at the first
    // column.
    const float start = AlignedStart(axis, GridSize(axis, count));
    for (int i = 0; i < count; ++i) {
        const int cell = axis == kHorizontal ? i % columnCount : i / columnCount;
        items[i]->Place(axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    constexpr float kRoundingSlack = 0.01f;
    const float pitch = std::max(cellSize.x + spacing.x, 1.f);
    // One spacing is added because n cells have only n - 1 gaps. Cells of 120 with spacing 10 in
    // 380 give 390 / 130 = 3, and the slack keeps rounding from making that 2. At least one column
    // is returned, since Arrange divides by it.
    return std::max(static_cast<int>((InnerSize(kHorizontal) + spacing.x + kRoundingSlack) / pitch), 1);
}

float GridLayout::Extent(UiAxis axis, int cellCount) const {
    return cellCount == 0 ? 0 : cellCount * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

float GridLayout::GridSize(UiAxis axis, int itemCount) const {
    const int columnCount = ColumnCount();
    // Rows are rounded up: 7 items in 3 columns take 9 / 3 = 3 rows, and no items take none.
    return Extent(axis, axis == kHorizontal ? columnCount : (itemCount + columnCount - 1) / columnCount);
}

}  // namespace wf
