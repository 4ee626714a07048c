/*
 * Slides a drawer in and out, stores small integers for each player and fills pages with children.
 * Show and Hide share one flag that turns before the animation starts, so a repeated call returns
 * early. The back button just dispatches a signal, and closing is left to whatever answers it.
 */
#include "graffiti/mode/drawer.h"

#include "engine/platform/preferences.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_ui_group.h"
#include "framework/ui/scroll_snap_pagination.h"
#include "gamedata/session/login_model.h"
#include "graffiti/mode/tool_signals.h"

namespace wf {

// The name goes in front, so "Ann" with kColorPage gives "AnnColorPageIndex" and two players on
// one device keep separate values.
std::string DrawerKeys::Of(const LoginModel& player, std::string_view key) {
    return player.Username + std::string(key);
}

void DrawerView::Describe(Fields& f) {
    f("backButton", backButton);
    f("animatedUIGroup", animatedUIGroup);
}

void DrawerView::Initialize() {
    Listen(backButton->ClickSignal, this, [this] { backButtonTappedEvent->Dispatch(); });
}

void DrawerView::Show() {
    if (std::exchange(isShowing, true)) return;
    Object().SetActive(true);
    animatedUIGroup->AnimateIn({this, &DrawerView::OnAnimatedIn});
    OnShow();
}

void DrawerView::Hide() {
    if (!std::exchange(isShowing, false)) return;
    // The object goes inactive in the callback, not here, so that it stays visible while it slides
    // away.
    animatedUIGroup->AnimateOut({this, [this] { Object().SetActive(false); }});
}

void DrawerView::Remove() {
    ViewHelper::RemoveViewComponent(*this);
    Object().Destroy();
}

int DrawerView::Recall(std::string_view key) const {
    return Preferences::GetInt(DrawerKeys::Of(*loginModelRef->Get(), key), -1);
}

void DrawerView::Remember(std::string_view key, int value) const {
    // Reading first saves a write when nothing changes. A value of -1 under an empty key is not
    // written either, since Recall already answers -1.
    if (Recall(key) != value) Preferences::SetInt(DrawerKeys::Of(*loginModelRef->Get(), key), value);
}

void PagedContainerView::Describe(Fields& f) {
    ContainerView::Describe(f);
    f("itemsPerPage", itemsPerPage);
    f("pageTemplate", pageTemplate);
    f("pagination", pagination);
}

void PagedContainerView::AddChild(SceneObject& child) {
    // With ten to a page, the eleventh child opens the second page. The empty test has to come
    // first, because back() needs at least one page.
    if (pages.empty() || pages.back()->ChildCount() >= itemsPerPage) AddPage();
    child.SetParent(pages.back());
}

void PagedContainerView::AddPage() {
    SceneObject& page = pageTemplate->Copy(&Object());
    page.SetActive(true);
    pages.emplace_back(&page);
    if (pagination) pagination->InstantiatePagination(1);
}

}  // namespace wf
