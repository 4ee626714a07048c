#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace wf {

/// What something asks for along one axis, in canvas units.
struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    /// Its share of the room that is left over.
    float Flexible = 0;
};

/// A component whose content has a size of its own. It calls `Layout::MarkDirty` when that changes.
class ILayoutElement {
public:
    /// Widths are settled first, so a height may depend on the rectangle's present width.
    virtual LayoutSize Measure(UiAxis axis) = 0;

protected:
    ~ILayoutElement() = default;
};

/// Layout is lazy: changes mark the groups they affect, and only those are laid out, once a frame.
namespace Layout {

/// Says that what the object asks for, or what it has to arrange, has changed.
void MarkDirty(const SceneObject& object);

/// Lays out all that is marked. The frame calls it; call it yourself to read sizes right after a change.
void Update();

/// What a rectangle asks for: its content's size, unless it has a fixed one, and then its `LayoutElement`'s say.
LayoutSize Measure(const RectTransform& rect, UiAxis axis);

}  // namespace Layout

/// Overrides what its object asks of a layout group or a content fitter.
class LayoutElement : public Component {
public:
    void Describe(Fields& f) override;

    /// An object that ignores layout keeps its own anchors and takes no room in the group.
    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);

    std::optional<float> PreferredSize(UiAxis axis) const { return preferred[axis]; }
    void SetPreferredSize(UiAxis axis, std::optional<float> value);

    LayoutSize Override(UiAxis axis, LayoutSize size) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Sizes = std::array<std::optional<float>, 2>;

    bool ignoreLayout = false;
    Sizes min;
    Sizes preferred;
    Sizes max;
    Sizes flexible;
};

WF_ENUM(FitAxes, Height, Width, Both);

/// Sizes its rectangle, about the pivot, to what its content asks for. In a layout group it keeps the rectangle from
/// being stretched across the group.
class ContentFitter : public Component {
public:
    void Describe(Fields& f) override;

    bool Fits(UiAxis axis) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSizeChanged() override;

private:
    FitAxes fit = FitAxes::Height;
};

}  // namespace wf
