#pragma once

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

    Inject<ApplicationPauseEvent> applicationPauseEvent{this, "applicationPauseEvent"};
    Inject<ApplicationQuitEvent> applicationQuitEvent{this, "applicationQuitEvent"};
    Inject<ApplicationFocusEvent> applicationFocusEvent{this, "applicationFocusEvent"};
    Inject<ApplicationBackEvent> applicationBackEvent{this, "applicationBackEvent"};
    Inject<UITutorialStatus> uiTutorialStatus{this, "uiTutorialStatus"};
};

}  // namespace wf
