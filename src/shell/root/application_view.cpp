/*
 * Passes the focus, pause and quit callbacks on as signals, and turns a back press into one only
 * once no widget is animating. Update snapshots the state tree at the press and compares it with
 * the tree when the wait ends; the stored pointers are only compared, never followed.
 */
#include "shell/root/application_view.h"

#include "engine/platform/input.h"
#include "engine/ui/dropdown.h"
#include "framework/core/context.h"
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

namespace {

void Collect(const IContext& context, std::vector<const IContext*>& states) {
    states.push_back(&context);
    for (const IContext* child : context.Children()) Collect(*child, states);
}

}  // namespace

std::vector<const IContext*> ApplicationView::States() {
    std::vector<const IContext*> states;
    for (const auto& root : Context::Roots()) Collect(*root, states);
    return states;
}

void ApplicationView::Update() {
    if (Input::IsBackPressed()) {
        backHeld = true;
        statesAtBack = States();
    }
    if (!backHeld || AnimatedWidget::IsAnyWidgetAnimating()) return;
    // Cleared before the checks, so a press that the tutorial or a changed tree turns down is
    // dropped and not tried again next frame.
    backHeld = false;
    if (uiTutorialStatus->IsActive() || States() != statesAtBack) return;
    if (!Dropdown::CloseOpenList()) applicationBackEvent->Dispatch();
}

}  // namespace wf
