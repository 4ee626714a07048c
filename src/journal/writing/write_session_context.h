#pragma once

#include "framework/core/context.h"

namespace wf {

/// Answering the page just picked up, in a timed session. It ends with `WriteSessionFinishedEvent` or
/// `WriteSessionCanceledEvent`, once the window has closed and the page has been kept or sent back. The player's words
/// are copied into the page and stored every 30 s, and whenever the player leaves the game.
class WriteSessionContext : public Context {
    void SetBindings() override;
    void BindEntry();
    void BindGate();
    void BindFinishing();
    void BindCancelling();
    void BindKeepingWords();
};

}  // namespace wf
