#pragma once

#include <vector>

#include "framework/core/view.h"
#include "gamedata/session/application_signals.h"

namespace wf {

struct UITutorialStatus;

/// Turns focus, pause, quit and the back key into signals.
class ApplicationView : public View {
public:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    void Update() override;
    /// Every state in the tree, in order: what a held back press was meant for.
    static std::vector<const IContext*> States();

    /// A back press that came while a widget animated waits for the animation, but only for the states it was pressed
    /// in: a player who presses back mid-sentence gets out, and a second press during a close never reaches the next
    /// state.
    bool backHeld = false;
    std::vector<const IContext*> statesAtBack;

    Inject<ApplicationPauseEvent> applicationPauseEvent{this, "applicationPauseEvent"};
    Inject<ApplicationQuitEvent> applicationQuitEvent{this, "applicationQuitEvent"};
    Inject<ApplicationFocusEvent> applicationFocusEvent{this, "applicationFocusEvent"};
    Inject<ApplicationBackEvent> applicationBackEvent{this, "applicationBackEvent"};
    Inject<UITutorialStatus> uiTutorialStatus{this, "uiTutorialStatus"};
};

}  // namespace wf
