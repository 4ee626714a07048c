#pragma once

#include <array>
#include <optional>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace wf {

/// Doubles as an index into a `Vec2`.
enum UiAxis { kHorizontal, kVertical };

/// Distances inwards from the four edges. Written "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    /// The left and top insets, where reading starts.
    Vec2 Leading() const { return {Left, Top}; }
    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const;
};
WF_DECLARE_CODEC(Insets);

/// A named part of a rectangle, as fractions from its bottom left: "center", "top", "bottom-left" and so on are
/// points; "stretch", "stretch-top", "stretch-middle", "stretch-left", "stretch-center" and so on span it.
struct Anchor {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};
    /// "window": as "stretch", and out to the window's sides.
    bool Bleeds = false;

    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool operator==(const Anchor&) const = default;
};
WF_DECLARE_CODEC(Anchor);

/// The rectangle of an interface object, placed relative to its parent's. It keeps its object's local position at the
/// pivot, and follows when that position is set. Every change takes effect at once, below it too.
///
/// Inside a layout group the group chooses place and size; the anchored position is then an offset from that place.
class RectTransform : public Component {
public:
    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    /// Null for an object that has none.
    static Ptr<RectTransform> Of(const SceneObject& object);
    static Ptr<RectTransform> Of(const Component& component);

    /// A new last child of `parent`, without size and anchored at the centre.
    static RectTransform& Create(std::string name, SceneObject& parent);

    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return anchorMin.value_or(kCenter); }
    Vec2 AnchorMax() const { return anchorMax.value_or(kCenter); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorSpan(UiAxis axis, float min, float max);

    /// A fraction of the own rectangle.
    Vec2 Pivot() const { return pivot.value_or(kCenter); }
    void SetPivot(Vec2 value);

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vec2 value);

    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// The bottom left and top right corners, each from its anchor.
    Vec2 OffsetMin() const { return position - sizeDelta * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Makes the rectangle as large as its parent's.
    void Stretch();

    /// A bleeding rectangle is wider by what the window shows left and right of the screen canvas.
    void SetBleeds(bool value);

    /// In local units; the pivot is the origin.
    const Rect& LocalRect() const { return rect; }
    Vec2 Size() const { return rect.Size(); }
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vec2 value);

    /// Bottom left, top left, top right, bottom right. On the screen canvas these are screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright rectangle around the corners, in screen pixels.
    Rect ScreenRect() const;
    /// Where a screen point meets the rectangle's plane; none when it is seen edge-on or scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPosition) const;
    bool ContainsScreenPoint(Vec2 screenPosition) const;

    // For layout.

    /// The size that was asked for on an axis that does not stretch; none when that is 0.
    std::optional<float> FixedSize(UiAxis axis) const;
    /// `start` counts from the parent's left or top edge.
    void Place(UiAxis axis, float start, float size);
    void Fit(UiAxis axis, float size);
    bool IsPlaced() const { return placedStart[kHorizontal].has_value(); }
    /// Returns to the own anchors and size.
    void ReleaseFromLayout();
    /// Works out this rectangle and all below it afresh.
    void RefreshTree();

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLocalPositionSet() override;

private:
    static constexpr Vec2 kCenter{0.5f};

    /// Content's shorter ways to say things. Loading turns them into the settings proper and forgets them.
    struct Shorthand {
        std::optional<Anchor> Preset;
        std::optional<float> Width;
        std::optional<float> Height;
        std::optional<Insets> Margin;
    };

    void ExpandShorthand();
    void ApplyMargin(const Insets& margin);
    Rect ParentRect() const;
    void Reshape();
    void Refresh(bool wholeTree = false);

    Shorthand shorthand;
    std::optional<Vec2> anchorMin;
    std::optional<Vec2> anchorMax;
    std::optional<Vec2> pivot;
    Vec2 position{0.f};
    Vec2 sizeDelta{0.f};
    bool bleeds = false;

    std::array<std::optional<float>, 2> placedStart;
    std::array<std::optional<float>, 2> laidOutSize;
    Rect rect;
    Vec2 localPosition{0.f};
};

}  // namespace wf
