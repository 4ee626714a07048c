#pragma once

/// The application's life as a phone would tell it.
namespace wf::Application {

/// True until the player leaves. No frames run while it is false.
bool HasFocus();

/// Leaving cancels touches and tells components: focus lost, then pause. Coming back: resume, then focus gained.
/// Nothing is sent unless the value changes.
void SetFocus(bool focus);

/// Leaves, tells components of the quit, and gives requests a moment to get out.
void Quit();

}  // namespace wf::Application
