#pragma once

#include "framework/core/view.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"

namespace wf {

class AnimatedButton;
class AnimatedJournal;
class AnimatedPanel;
class ScrollRectScroller;

/// The journal's window: a book over a paper background, with its close and menu buttons, framing the three page
/// views. It pops in by itself and reports once when its background covers the screen.
class JournalWindowUIView : public View, public IJournalWindowUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    bool FlipToNextPage(bool traverseForward, Callback<> onDone) override;
    void ResetFlipOverTime() override;
    void ShowButtons(bool tocCurrentPage) override;
    void HideButtons() override;
    void ScrollToTop() override;
    int LastFoundPageIndex() const override { return lastFoundPageIndex; }
    void SetLastFoundPageIndex(int index) override { lastFoundPageIndex = index; }
    void PopoutAndDestroy() override;

    Ptr<AnimatedJournal> Book() const { return journalFlip.Get(); }

private:
    void OnBackgroundPoppedIn();

    int lastFoundPageIndex = -1;
    Inject<JournalWindowPoppedInEvent> journalWindowPoppedInEvent{this, "journalWindowPoppedInEvent"};
    Inject<JournalWindowCloseInputEvent> journalWindowCloseInputEvent{this, "journalWindowCloseInputEvent"};
    Inject<JournalWindowMenuInputEvent> journalWindowMenuInputEvent{this, "journalWindowMenuInputEvent"};
    Inject<Ref<IJournalWindowUI>> journalWindowUIRef{this, "journalWindowUIRef"};
    Handle<AnimatedPanel> backgroundOverlayAnimatedPanel;
    Handle<AnimatedPanel> journalAnimatedPanel;
    Handle<AnimatedButton> closeButton;
    Handle<AnimatedButton> menuButton;
    Handle<AnimatedButton> tocButton;
    Handle<AnimatedJournal> journalFlip;
    Handle<ScrollRectScroller> scrollRectScroller;
    bool poppedIn = false;
    bool isClosing = false;
};

}  // namespace wf
