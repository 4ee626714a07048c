#include "shell/root/application_view.h"

#include "engine/platform/input.h"
#include "engine/ui/dropdown.h"
#include "framework/ui/animated_widget.h"
#include "tutorial/tutorial.h"

namespace wf {

void ApplicationView::OnApplicationFocus(bool hasFocus) {
    applicationFocusEvent->Dispatch(hasFocus);
}

void ApplicationView::OnApplicationPause(bool isPaused) {
    if (isPaused) applicationPauseEvent->Dispatch();
}

void ApplicationView::OnApplicationQuit() {
    applicationQuitEvent->Dispatch();
}

void ApplicationView::Update() {
    if (!Input::IsBackPressed() || AnimatedWidget::IsAnyWidgetAnimating() || uiTutorialStatus->IsActive()) return;
    if (!Dropdown::CloseOpenList()) applicationBackEvent->Dispatch();
}

}  // namespace wf
