/*
 * Shows the write window, plays its opening as a routine and closes it behind a cover. Each change
 * in the field is copied into `text` and announced by a signal; the context's gate then reads the
 * window and calls `SetFinishButtonVisible`. The commands read `text` and never the field itself,
 * so it has to be current before a signal goes out. `isFinishAccepted` and `isClosing` are set
 * once and not reset, and they turn late taps, edits and repeated calls into no-ops.
 */
#include "journal/writing/write_session_ui_view.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "framework/ui/canvas_ui.h"
#include "framework/ui/text_writer.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/localization/hinglish.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/save/game_state_model.h"
#include "journal/pages/page.h"
#include "journal/writing/word_count.h"

namespace wf {
namespace {

/// Awaitable until the test holds; checked once a frame.
struct Until {
    std::function<bool()> test;
    bool IsDone() const { return test(); }
};

// Applied to the title and the question only. The answer goes into the field and out of it
// unconverted, so the stored text is what the player typed.
std::string ForDisplay(std::string text) {
    return Languages::SelectedLanguage() == Languages::HINGLISH_LANGUAGE ? ToHinglishFontText(text) : text;
}

}  // namespace

WF_COMPONENT(WriteSessionUIView);

void WriteSessionUIView::Describe(Fields& f) {
    f("window", window);
    f("otherContent", otherContent);
    f("initialWait", initialWait);
    f("titleOverlayAnimatedPanel", titleOverlayAnimatedPanel);
    f("waitAfterTitleFadeIn", waitAfterTitleFadeIn);
    f("titleContainer", titleContainer);
    f("questionWriter", questionWriter);
    f("questionWriterCharInterval", questionWriterCharInterval);
    f("waitAfterQuestionFadeIn", waitAfterQuestionFadeIn);
    f("pageOverlayAnimatedPanel", pageOverlayAnimatedPanel);
    f("waitAfterPageFadeIn", waitAfterPageFadeIn);
    f("closeOverlayAnimatedPanel", closeOverlayAnimatedPanel);
    f("windowOverlayAnimatedPanel", windowOverlayAnimatedPanel);
    f("minimalTextLength", minimalTextLength);
    f("minimalSessionTime", minimalSessionTime);
    f("finishButton", finishButton);
    f("closeButton", closeButton);
    f("titleText", titleText);
    f("questionText", questionText);
    f("answerText", answerText);
    f("wordCounter", wordCounter);
    f("skip", skip);
}

void WriteSessionUIView::Initialize() {
    // A window that has begun to close is not opened again when it is handed to another context.
    if (isClosing) return;
    // Set before the window is published in the reference, because from then on commands can ask
    // for `SessionTime`.
    sessionStartTime = Time::RealTime();
    writeSessionUIRef->Set(this);

    Listen(finishButton->ClickSignal, this, &WriteSessionUIView::OnFinishTapped);
    // `PopoutAndDestroy` clears the flag without hiding the button, so a tap while the window
    // closes sends nothing.
    Listen(closeButton->ClickSignal, this, [this] {
        if (closeButtonVisible) closeWriteSessionInputEvent->Dispatch();
    });

    SetUpTexts();

    // Both stay hidden until `Open` shows them: the window once the cover is in, the other content
    // after the title has moved.
    window->SetActive(false);
    otherContent->SetActive(false);
    questionText->SetText({});
    // The overlays start popped out, since `Open` waits for `CurrentlyPoppedIn`, which would hold
    // at once for a panel left in.
    for (AnimatedPanel* panel : {titleOverlayAnimatedPanel.Get(), pageOverlayAnimatedPanel.Get(),
                                 closeOverlayAnimatedPanel.Get(), windowOverlayAnimatedPanel.Get()}) {
        panel->PopOut({}, false, true);
    }

    // The title starts in the middle of the screen, whatever its height, and moves up to its place.
    const float canvasHeight = canvasUIRef->Get()->ScaleToCanvas(Screen::Size()).y;
    // The layout would otherwise put the title back in its place; `Open` hands it over again after
    // the move.
    if (const auto layout = titleContainer->Object().GetComponent<LayoutElement>()) layout->SetIgnoreLayout(true);
    // A title 200 high on a canvas 1000 high starts at 100 - 500 = -400 and moves from there to 0.
    titleContainer->SetAnchoredPosition({0, titleContainer->Size().y * 0.5f - canvasHeight * 0.5f});

    // A draft that an earlier session stored, and that was never kept, is the player's own: it comes back.
    text.clear();
    if (const auto gameState = gameStateRef->Get(); gameState && pagePickupStatus->Page) {
        const auto page = gameState->Journal.GetPage(pagePickupStatus->Page->PageKey());
        if (page && !page->IsCollected && page->Answer) text = *page->Answer;
    }
    answerText->SetText(text);
    answerText->SetInteractable(false);
    // Connected after the draft has been put in, so that restoring it does not count as an edit.
    Listen(answerText->ValueChanged, this, &WriteSessionUIView::OnTextChanged);
    if (wordCounter) {
        Listen(wordCounter->OnWordsWritten, this, [this](int words) { wordWrittenInJournalEvent->Dispatch(words); });
    }

    closeButtonVisible = false;
    // The session can be cancelled before the cover is in, so the callback checks `isClosing`
    // before it starts the opening.
    windowOverlayAnimatedPanel->PopIn({this, [this] {
                                           if (!isClosing) opening = StartRoutine(Open());
                                       }});
}

// Without a library or a title the question stays empty, and the opening still runs. Past that
// test `library` cannot be null, as the title came from it.
void WriteSessionUIView::SetUpTexts() {
    const std::string key = pagePickupStatus->Page ? pagePickupStatus->Page->PageKey() : std::string();
    const Ptr<PageMetaLibraryModel> library = pageMetaLibraryModelRef->Get();
    const std::optional<std::string> title = library ? library->GetTitle(key) : std::nullopt;
    if (!title) {
        Log::Warning("Can't start write session as the page key '{}' can't be found in page metas.", key);
        return;
    }
    titleText->SetText(ForDisplay(*title));
    question = ForDisplay(library->GetQuestion(key).value_or(""));
}

// The subtraction is done in double and only the result is narrowed. A float near 100000 s has
// steps of about 0.008 s, while a session's length is small enough to keep its precision.
float WriteSessionUIView::SessionTime() const {
    return static_cast<float>(Time::RealTime() - sessionStartTime);
}

// Every `co_await` is a point at which `PopoutAndDestroy` may stop the routine for good, so
// nothing that closing depends on may be left to a later step.
Routine WriteSessionUIView::Open() {
    const float f = SkipDuration();
    window->SetActive(true);
    windowOverlayAnimatedPanel->PopOut();
    writeSessionOverlayPopInDoneEvent->Dispatch();
    co_await WaitForSeconds(initialWait * f);

    titleOverlayAnimatedPanel->PopIn({}, skip);
    co_await Until{[this] { return titleOverlayAnimatedPanel->CurrentlyPoppedIn(); }};
    co_await WaitForSeconds(waitAfterTitleFadeIn * f);

    // With `skip` the move lasts 0 s; the position is set once more afterwards, so the title is
    // exactly in place when the layout takes over.
    titleMove = Tween::AnchoredMove(titleContainer, Vec2{0, 0}, f).SetEase(Ease::InOutSine);
    co_await titleMove;
    titleContainer->SetAnchoredPosition({0, 0});
    if (const auto layout = titleContainer->Object().GetComponent<LayoutElement>()) layout->SetIgnoreLayout(false);
    otherContent->SetActive(true);

    bool isTyped = false;
    questionWriter->StartWritingText(*questionText, question, {}, questionWriterCharInterval * f,
                                     {this, [&isTyped] { isTyped = true; }});
    co_await Until{[&isTyped] { return isTyped; }};
    co_await WaitForSeconds(waitAfterQuestionFadeIn * f);

    // Typing is possible from here on, while two more overlays are still to come. The gate can
    // therefore show finish before this routine ends, which the last step takes into account.
    answerText->SetInteractable(true);
    answerText->BeginEdit();
    pageOverlayAnimatedPanel->PopIn({}, skip);
    co_await Until{[this] { return pageOverlayAnimatedPanel->CurrentlyPoppedIn(); }};
    co_await WaitForSeconds(waitAfterPageFadeIn * f);

    closeOverlayAnimatedPanel->PopIn({}, skip);
    co_await Until{[this] { return closeOverlayAnimatedPanel->CurrentlyPoppedIn(); }};
    // While finish is offered, Back must not cancel.
    if (!finishButtonVisible) closeButtonVisible = true;
}

// The copy is made before the dispatch, because the gate reads `Text` in answer to the signal.
void WriteSessionUIView::OnTextChanged(const std::string& value) {
    text = value;
    writeSessionTextEditedEvent->Dispatch();
}

// Once the window is closing, `text` already holds the final words and the field may be gone.
void WriteSessionUIView::CommitText() {
    if (!isClosing && answerText) text = answerText->GetText();
}

void WriteSessionUIView::OnFinishTapped() {
    // A second tap during the waits that follow would open a second reward.
    if (isFinishAccepted || isClosing || !finishButtonVisible) return;
    isFinishAccepted = true;
    closeButtonVisible = false;
    finishButton->SetInteractable(false);
    finishWriteSessionInputEvent->Dispatch();
}

// Both flags change together, so finish and cancel are never on offer at the same time.
void WriteSessionUIView::SetFinishButtonVisible(bool visible) {
    if (isClosing || isFinishAccepted) return;
    finishButtonVisible = visible;
    closeButtonVisible = !visible;
    finishButton->Object().SetActive(visible);
    closeButton->Object().SetActive(!visible);
}

// A second call returns without dispatching its own signal, so a session that is finishing cannot
// also be cancelled.
void WriteSessionUIView::PopoutAndDestroy(Signal<>& onDone) {
    if (isClosing) return;
    // The words typed last, and what an input method holds half composed, reach `text` before the field goes.
    Keyboard::Hide();
    answerText->EndEdit();
    text = answerText->GetText();

    // Set only after the field has been read. From here on `CommitText` and
    // `SetFinishButtonVisible` do nothing, so `text` keeps its final value.
    isClosing = true;
    closeButtonVisible = false;
    // The routine and the title's tween are stopped separately, as the routine merely waits for
    // the tween.
    opening.Stop();
    titleMove.Kill();
    questionWriter->StopWritingText();
    answerText->SetInteractable(false);

    // Shares ownership of the signal, so that it lives until the animation ends. The signal must
    // itself be held by a `shared_ptr`, or `shared_from_this` throws.
    const auto signal = std::static_pointer_cast<Signal<>>(onDone.shared_from_this());
    // The callbacks run after this view has been removed from its object, so they capture handles
    // and not `this`.
    const Handle<AnimatedPanel> cover = windowOverlayAnimatedPanel;
    const Handle<SceneObject> content = window;
    const Handle<SceneObject> self = &Object();
    // The cover hides the window while its content is switched off, then lifts. The signal is
    // dispatched before the object is destroyed.
    cover->PopIn({cover.Get(), [cover, content, self, signal] {
                      if (content) content->SetActive(false);
                      cover->PopOut({cover.Get(), [self, signal] {
                                         signal->Dispatch();
                                         if (self) self->Destroy();
                                     }});
                  }});
    ViewHelper::RemoveViewComponent(*this);
}

}  // namespace wf
