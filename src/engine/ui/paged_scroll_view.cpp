/*
 * Turns drags and wheel steps into a page index and glides the horizontal offset towards that
 * page. Each frame finishes pending layout, places the pages and brings the index back into range
 * before the base class updates, so that it works with current sizes.
 */
#include "engine/ui/paged_scroll_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

namespace wf {

WF_COMPONENT(PagedScrollView);

namespace {

/// A swipe of at least this many units a second turns the page, however short it is.
constexpr float kFlickSpeed = 400;

}  // namespace

int PagedScrollView::PageCount() const {
    return static_cast<int>(Pages().size());
}

void PagedScrollView::ChangePage(int value) {
    if (value < 0 || value >= PageCount()) return;
    page = value;
    // Invoked even if the page is already the current one.
    PageChanged.Invoke(value);
}

void PagedScrollView::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    const float position = Offset().x / PageWidth();
    // Read before the movement is stopped.
    const float speed = Velocity().x;
    StopMovement();

    float target = std::round(position);
    // At position 1.2 a slow release returns to page 1, while a flick at 500 goes on to 2.
    if (std::abs(speed) >= kFlickSpeed) target = speed > 0 ? std::ceil(position) : std::floor(position);
    ChangePage(NearestPage(static_cast<int>(target)));
}

void PagedScrollView::OnScroll(const PointerEvent& event) {
    ChangePage(page + (event.Wheel < 0 ? 1 : -1));
}

void PagedScrollView::Settle(float seconds) {
    MoveTo({Approach(Offset().x, page * PageWidth(), seconds), 0});
}

void PagedScrollView::LateUpdate() {
    if (!Content()) return;
    Layout::Update();
    ArrangePages();
    if (page != NearestPage(page)) {
        page = NearestPage(page);
        // Tells the listeners when removed pages force a move. With no pages left, the index is 0
        // and nothing is invoked.
        ChangePage(page);
    }
    ScrollView::LateUpdate();
}

std::vector<RectTransform*> PagedScrollView::Pages() const {
    std::vector<RectTransform*> pages;
    if (!Content()) return pages;
    for (SceneObject* child : Content()->Object().Children()) {
        const Ptr<RectTransform> rect = RectTransform::Of(*child);
        if (rect && child->IsActiveSelf()) pages.push_back(rect);
    }
    return pages;
}

float PagedScrollView::PageWidth() const {
    // The lower bound keeps the division in OnEndDrag valid for a view without width.
    return std::max(RectTransform::Of(*this)->Size().x, 1.f);
}

int PagedScrollView::NearestPage(int value) const {
    // The lower bound comes last, so no pages gives 0 and not -1.
    return std::max(std::min(value, PageCount() - 1), 0);
}

void PagedScrollView::ArrangePages() {
    const std::vector<RectTransform*> pages = Pages();
    RectTransform& strip = *Content();
    strip.Place(kHorizontal, 0, PageWidth() * static_cast<float>(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i]->Place(kHorizontal, PageWidth() * static_cast<float>(i), PageWidth());
        pages[i]->Place(kVertical, 0, strip.Size().y);
    }
}

}  // namespace wf
