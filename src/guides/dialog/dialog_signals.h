#pragma once

#include "framework/core/signal.h"

namespace wf {

// Each dialog state binds its own of these, through `BindDialogState`.

/// A tap after a sentence that is not the last.
class DialogNextEvent : public Signal<> {};
/// The dialog is closed without counting as completed.
class DialogCanceledEvent : public Signal<> {};
class DialogUIVisibleEvent : public Signal<> {};
/// The box has animated out, whether finished or cancelled.
class DialogUIInvisibleEvent : public Signal<> {};
/// The state is over.
class DialogDoneEvent : public Signal<> {};

struct DialogOptionAnswer {
    bool Answer = false;
};
class DialogOptionAnsweredEvent : public Signal<DialogOptionAnswer> {
public:
    using Parameters = DialogOptionAnswer;
};

// The root binds these.

/// A tap after the last sentence.
class DialogFinishedEvent : public Signal<> {};
class GuardianGreetingTappedEvent : public Signal<> {};

}  // namespace wf
