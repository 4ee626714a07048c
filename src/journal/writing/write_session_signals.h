#pragma once

#include <string>

#include "framework/core/signal.h"
#include "framework/core/view.h"

namespace wf {

/// The write window, which the window stores here itself. Its text can still be read after the window has started to
/// close: the last words are kept in the view, not in the field that goes with its object.
class IWriteSessionUI : public virtual IView {
public:
    virtual const std::string& Text() const = 0;
    /// Seconds of real time since the window opened, whatever the game's time scale.
    virtual float SessionTime() const = 0;
    /// In UTF-16 code units.
    virtual int MinimalTextLength() const = 0;
    virtual float MinimalSessionTime() const = 0;
    virtual bool FinishButtonVisible() const = 0;
    /// Whether Back may cancel.
    virtual bool CloseButtonVisible() const = 0;
    /// Stops the opening, ends the edit with every word in it, closes with an animation and then dispatches the
    /// signal. A second call does nothing.
    virtual void PopoutAndDestroy(Signal<>& onDone) = 0;
    /// Shows finish and hides close, or the reverse. Once finish has been accepted it stays as it is.
    virtual void SetFinishButtonVisible(bool visible) = 0;
    /// Puts the words of the field into `Text` at once, including what an input method has half composed.
    virtual void CommitText() = 0;

protected:
    ~IWriteSessionUI() = default;
};

/// The autosave's loop; it has nothing to ask.
class IWriteSessionSave : public virtual IView {
protected:
    ~IWriteSessionSave() = default;
};

class WriteSessionOverlayPopInDoneEvent : public Signal<> {};
class WriteSessionTextEditedEvent : public Signal<> {};
class WriteSessionCheckIfAnswerButtonShouldBeVisibleEvent : public Signal<> {};
/// Dispatched at most once in a session.
class FinishWriteSessionInputEvent : public Signal<> {};
class CancelWriteSessionInputEvent : public Signal<> {};
/// The window's closing animation has ended after a finish.
class WriteSessionFinishedEvent : public Signal<> {};
class WriteSessionCanceledEvent : public Signal<> {};
class WriteSessionWantsSaveEvent : public Signal<> {};

/// The number of words that an edit added.
class WordWrittenInJournalEvent : public Signal<int> {};
class WordWrittenInBlankPageEvent : public Signal<bool> {};

}  // namespace wf
