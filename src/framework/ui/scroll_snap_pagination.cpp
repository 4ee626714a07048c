/*
 * Keeps a row of toggles in step with a paged scroll view, in both directions. A page change turns
 * on the toggle at the same child index, and a pressed marker sends its sibling index as the page
 * to go to, so the order of the children is the order of the pages.
 */
#include "framework/ui/scroll_snap_pagination.h"

#include "engine/core/log.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/toggle.h"

namespace wf {

WF_COMPONENT(ScrollSnapPaginationToggle);
WF_COMPONENT(ScrollSnapPagination);

void ScrollSnapPagination::Describe(Fields& f) {
    f("toggleTemplate", toggleTemplate);
    f("scrollSnap", scrollSnap);
}

void ScrollSnapPagination::Awake() {
    if (!toggleTemplate || !scrollSnap) {
        return Log::Error("Can't show the pages of '{}' as it has no {}.", Object().HierarchyPath(),
                          toggleTemplate ? "scroll snap" : "toggle template");
    }
    toggleTemplate->Object().SetActive(false);
    scrollSnap->PageChanged.AddListener(this, &ScrollSnapPagination::ShowPage);
}

void ScrollSnapPagination::InstantiatePagination(int amount) {
    if (!toggleTemplate || !scrollSnap) return;
    for (int i = 0; i < amount; ++i) {
        SceneObject& marker = toggleTemplate->Object().Copy(&Object());
        marker.SetLocalScale(Vec3(1.f));
        marker.SetActive(true);
        marker.GetComponent<Toggle>()->SetOn(false);
        marker.GetComponent<ScrollSnapPaginationToggle>()->OnClicked = {this, &ScrollSnapPagination::GoToPage};
    }
    // Behind the markers, the template takes no page's index: three markers get 0 to 2 and it gets
    // 3.
    toggleTemplate->Object().SetAsLastSibling();
    ShowPage(scrollSnap->CurrentPage());
}

void ScrollSnapPagination::ShowPage(int page) {
    // With no markers, page 0 finds the inactive template here and nothing is turned on.
    if (page >= Object().ChildCount() || !Object().Child(page).IsActiveSelf()) return;
    Object().Child(page).GetComponent<Toggle>()->SetOn(true);
}

void ScrollSnapPagination::GoToPage(int page) {
    scrollSnap->ChangePage(page);
}

}  // namespace wf
