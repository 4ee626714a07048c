#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace wf {

/// Sets the active children of its content side by side, each as large as the view, and comes to rest on one of them.
class PagedScrollView : public ScrollView {
public:
    PagedScrollView() : ScrollView(kHorizontal) {}

    /// With the page that the view now heads for: after every valid `ChangePage` and after every swipe.
    Event<int> PageChanged;

    int CurrentPage() const { return page; }
    int PageCount() const;

    /// Glides to a page. One that does not exist is ignored.
    void ChangePage(int value);

    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void Settle(float seconds) override;
    void LateUpdate() override;

private:
    std::vector<RectTransform*> Pages() const;
    float PageWidth() const;
    int NearestPage(int value) const;
    void ArrangePages();

    int page = 0;
};

}  // namespace wf
