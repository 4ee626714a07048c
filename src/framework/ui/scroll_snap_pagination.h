#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace wf {

class PagedScrollView;

/// One page's marker, beside the toggle that shows it.
class ScrollSnapPaginationToggle : public Component, public IPointerHandler {
public:
    /// With the marker's place among its siblings.
    Callback<int> OnClicked;

    void OnPointerDown(const PointerEvent&) override { OnClicked(Object().SiblingIndex()); }
};

/// The parent of the markers that show a paged scroll view's page and jump to another.
class ScrollSnapPagination : public Component {
public:
    void Describe(Fields& f) override;

    /// Adds that many markers. Without a template or a scroll view, which is logged when it wakes, it adds none.
    void InstantiatePagination(int amount);

protected:
    void Awake() override;

private:
    void ShowPage(int page);
    void GoToPage(int page);

    Handle<ScrollSnapPaginationToggle> toggleTemplate;
    Handle<PagedScrollView> scrollSnap;
};

}  // namespace wf
