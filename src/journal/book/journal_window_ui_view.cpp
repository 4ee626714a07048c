/*
 * Runs the journal window from its pop-in to its destruction and passes button taps on as events.
 * Initialize publishes the view through a shared reference and pops in the background, whose
 * arrival is reported through OnBackgroundPoppedIn. PopoutAndDestroy ends it all, and `isClosing`
 * then blocks a late report and a second closing.
 */
#include "journal/book/journal_window_ui_view.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "framework/ui/text_input_aids.h"
#include "journal/book/animated_journal.h"

namespace wf {

WF_COMPONENT(JournalWindowUIView);

void JournalWindowUIView::Describe(Fields& f) {
    f("backgroundOverlayAnimatedPanel", backgroundOverlayAnimatedPanel);
    f("journalAnimatedPanel", journalAnimatedPanel);
    f("closeButton", closeButton);
    f("menuButton", menuButton);
    f("tocButton", tocButton);
    f("journalFlip", journalFlip);
    f("scrollRectScroller", scrollRectScroller);
}

void JournalWindowUIView::Initialize() {
    journalWindowUIRef->Set(this);
    Listen(closeButton->ClickSignal, this, [this] { journalWindowCloseInputEvent->Dispatch(); });
    Listen(menuButton->ClickSignal, this, [this] { journalWindowMenuInputEvent->Dispatch(); });
    if (tocButton) tocButton->Object().SetActive(false);
    if (poppedIn) return;
    // A background that is already in place has no pop-in to wait for, so the report goes out
    // directly.
    if (backgroundOverlayAnimatedPanel->CurrentlyPoppedIn()) return OnBackgroundPoppedIn();
    backgroundOverlayAnimatedPanel->PopIn({this, &JournalWindowUIView::OnBackgroundPoppedIn});
}

void JournalWindowUIView::OnBackgroundPoppedIn() {
    // Also stops a pop-in that finishes after closing has begun from announcing the window.
    if (poppedIn || isClosing) return;
    poppedIn = true;
    journalWindowPoppedInEvent->Dispatch();
}

bool JournalWindowUIView::FlipToNextPage(bool traverseForward, Callback<> onDone) {
    if (!journalFlip || journalFlip->IsFlipping()) return false;
    // The callback is handed to the book. On a false result no page turns and the scroll position
    // stays.
    if (!journalFlip->Flip(traverseForward, std::move(onDone))) return false;
    ScrollToTop();
    return true;
}

void JournalWindowUIView::ResetFlipOverTime() {
    if (journalFlip && !journalFlip->IsFlipping()) journalFlip->ResetFlipOverTime();
}

void JournalWindowUIView::ShowButtons(bool) {
    closeButton->Object().SetActive(true);
    menuButton->Object().SetActive(true);
    // The contents are always a tap away through the menu, so this one stays hidden.
    if (tocButton) tocButton->Object().SetActive(false);
}

void JournalWindowUIView::HideButtons() {
    closeButton->Object().SetActive(false);
    menuButton->Object().SetActive(false);
    if (tocButton) tocButton->Object().SetActive(false);
}

void JournalWindowUIView::ScrollToTop() {
    if (scrollRectScroller) scrollRectScroller->ScrollToTop();
}

void JournalWindowUIView::PopoutAndDestroy() {
    if (isClosing) return;
    isClosing = true;
    if (journalFlip) journalFlip->KillTweens();
    journalAnimatedPanel->PopOut();
    const Handle<SceneObject> self = &Object();
    // The callback belongs to the background panel and holds only a handle, so it does not rely on
    // this view, which is removed below, and copes with an object that is already gone.
    backgroundOverlayAnimatedPanel->PopOut({backgroundOverlayAnimatedPanel.Get(), [self] {
                                                if (self) self->Destroy();
                                            }});
    // The page views stop being reachable at once, while the window still animates out.
    ViewHelper::RemoveViewComponent(*this);
}

}  // namespace wf
