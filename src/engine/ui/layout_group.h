#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace wf {

/// Places and sizes its object's active children, in order.
class LayoutGroup : public Component, public ILayoutElement {
public:
    void Describe(Fields& f) override;

    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value);

    /// Places the children along one axis, within the present rectangle.
    virtual void Arrange(UiAxis axis) = 0;

protected:
    explicit LayoutGroup(Vec2 defaultAlignment) : align{defaultAlignment, defaultAlignment} {}

    std::vector<RectTransform*> Items() const;
    /// The room inside the padding.
    float InnerSize(UiAxis axis) const;
    /// Where something of that size starts when it is aligned in the room, from the left or top edge.
    float AlignedStart(UiAxis axis, float size) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnSizeChanged() override;
    void OnChildrenChanged() override;

private:
    Insets padding;
    Anchor align;
};

/// Along the line each child gets what it asks for; flexible ones share the rest, and a shortage shrinks all towards
/// their minimum. Across it a child fills the group, unless it has a size of its own on that axis.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& f) override;

    float Spacing() const { return spacing; }
    void SetSpacing(float value);

    LayoutSize Measure(UiAxis axis) override;
    void Arrange(UiAxis axis) override;

protected:
    LinearLayout(UiAxis direction, Vec2 defaultAlignment) : LayoutGroup(defaultAlignment), direction(direction) {}

private:
    void ArrangeAlong();
    void ArrangeAcross(UiAxis axis);
    float TotalSpacing(size_t itemCount) const;

    UiAxis direction;
    float spacing = 0;
    /// Gives the children without a size of their own equal shares of the line.
    bool expand = false;
};

/// A column from the top down.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kVertical, {0.5f, 1}) {}
};

/// A row from left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kHorizontal, {0.5f, 0.5f}) {}
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup({0.5f, 1}) {}

    void Describe(Fields& f) override;

    LayoutSize Measure(UiAxis axis) override;
    void Arrange(UiAxis axis) override;

private:
    int ColumnCount() const;
    float Extent(UiAxis axis, int cellCount) const;
    float GridSize(UiAxis axis, int itemCount) const;

    Vec2 cellSize{120.f};
    Vec2 spacing{0.f};
    /// 0 is as many as fit.
    int columns = 0;
};

}  // namespace wf
