/*
 * Declares the view behind `IWriteSessionUI`, which is all that the session's commands see of it.
 * They reach it through `writeSessionUIRef`, where it stores itself, and it answers them from
 * plain members and not from its widgets. In the other direction it only dispatches signals, and
 * the context decides what follows. The timings, limits and scene handles are listed in
 * `Describe`; the members after `skip` are the state of one session.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/animation/tween.h"
#include "engine/core/routine.h"
#include "framework/core/view.h"
#include "journal/writing/write_session_signals.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;
class ICanvasUI;
class LayoutElement;
class RectTransform;
class Text;
class TextField;
class TextWriter;
class WordCount;
struct GameStateModel;
struct PagePickupStatus;
struct PageMetaLibraryModel;

/// The full-screen window of a write session: the page's title, its question typed out, and the answer field. It
/// opens with a short sequence of covers, moves and waits, which stops as soon as the window starts to close.
class WriteSessionUIView : public View, public IWriteSessionUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    // Returns a reference to the live text, so a caller that needs the present words later must
    // copy them.
    const std::string& Text() const override { return text; }
    float SessionTime() const override;
    int MinimalTextLength() const override { return minimalTextLength; }
    float MinimalSessionTime() const override { return minimalSessionTime; }
    bool FinishButtonVisible() const override { return finishButtonVisible; }
    bool CloseButtonVisible() const override { return closeButtonVisible; }
    void PopoutAndDestroy(Signal<>& onDone) override;
    void SetFinishButtonVisible(bool visible) override;
    void CommitText() override;

private:
    void SetUpTexts();
    void OnFinishTapped();
    void OnTextChanged(const std::string& value);
    /// After the window's cover has popped in.
    Routine Open();
    // Scales the waits, and is also the length of the title's move in seconds: `initialWait` of
    // 0.3 becomes 0.27 s, or 0 with `skip`.
    float SkipDuration() const { return skip ? 0.f : 0.9f; }

    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<Ref<IWriteSessionUI>> writeSessionUIRef{this, "writeSessionUIRef"};
    Inject<FinishWriteSessionInputEvent> finishWriteSessionInputEvent{this, "finishWriteSessionInputEvent"};
    // This is the cancel signal, under another name; the close button dispatches it.
    Inject<CancelWriteSessionInputEvent> closeWriteSessionInputEvent{this, "closeWriteSessionInputEvent"};
    Inject<WriteSessionTextEditedEvent> writeSessionTextEditedEvent{this, "writeSessionTextEditedEvent"};
    Inject<WriteSessionOverlayPopInDoneEvent> writeSessionOverlayPopInDoneEvent{this,
                                                                                "writeSessionOverlayPopInDoneEvent"};
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};
    Inject<Ref<PageMetaLibraryModel>> pageMetaLibraryModelRef{this, "pageMetaLibraryModelRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<WordWrittenInJournalEvent> wordWrittenInJournalEvent{this, "wordWrittenInJournalEvent"};

    Handle<SceneObject> window;
    Handle<SceneObject> otherContent;
    float initialWait = 0.3f;
    Handle<AnimatedPanel> titleOverlayAnimatedPanel;
    float waitAfterTitleFadeIn = 0.6f;
    Handle<RectTransform> titleContainer;
    Handle<TextWriter> questionWriter;
    float questionWriterCharInterval = 0.03f;
    float waitAfterQuestionFadeIn = 0.3f;
    Handle<AnimatedPanel> pageOverlayAnimatedPanel;
    float waitAfterPageFadeIn = 0.2f;
    Handle<AnimatedPanel> closeOverlayAnimatedPanel;
    Handle<AnimatedPanel> windowOverlayAnimatedPanel;
    // Compared with UTF-16 code units, so ten emoji of two units each are enough.
    int minimalTextLength = 20;
    float minimalSessionTime = 20;
    Handle<AnimatedButton> finishButton;
    Handle<AnimatedButton> closeButton;
    // Qualified because the member function `Text` hides the type's name inside this class.
    Handle<wf::Text> titleText;
    Handle<wf::Text> questionText;
    Handle<TextField> answerText;
    Handle<WordCount> wordCounter;
    /// Makes the opening instant.
    bool skip = false;

    // Filled by `SetUpTexts`, already converted for display, and typed out by `Open`.
    std::string question;
    /// What the player has written, kept here so that it outlives the field.
    std::string text;
    double sessionStartTime = 0;
    bool finishButtonVisible = false;
    bool closeButtonVisible = false;
    // Blocks a second finish and freezes both buttons during the reward, before `isClosing` is
    // set.
    bool isFinishAccepted = false;
    bool isClosing = false;
    // Kept so that closing can stop the opening wherever it is; assigned only once the cover has
    // popped in.
    RoutineHandle opening;
    Tween titleMove;
};

}  // namespace wf
