/*
 * Ties a heads-up button's press, enabling and pop animations together. Initialize adds the view
 * to the shared refs and listens to both click signals of the button; isInstant decides which of
 * them reaches OnClicked, where the subclass dispatches its signal.
 */
#include "framework/ui/general_button.h"

#include "engine/ui/canvas.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"

namespace wf {

void AbstractGeneralButtonUIView::Describe(Fields& f) {
    f("button", button);
    f("animatedPanel", animatedPanel);
    f("newIndicator", newIndicator);
}

void AbstractGeneralButtonUIView::Initialize() {
    Join(generalButtonRefs, this);
    // The flag is read when a signal comes, not here, so UseInstantClickSignal may be called
    // before or after this.
    Listen(button->InstantClickSignal, this, [this] {
        if (isInstant) OnClicked();
    });
    Listen(button->ClickSignal, this, [this] {
        if (!isInstant) OnClicked();
    });
}

void AbstractGeneralButtonUIView::SetEnabled(bool enable) {
    button->SetInteractable(enable);
}

void AbstractGeneralButtonUIView::SetVisible(bool visible, bool instant) {
    animatedPanel->SetPoppedIn(visible, instant);
}

void AbstractGeneralButtonUIView::SetNewIndicatorVisible(bool visible, bool instant) {
    if (newIndicator) newIndicator->SetPoppedIn(visible, instant);
}

void AbstractGeneralButtonUIView::PopoutAndDestroy() {
    // Without a canvas above it the button would not be drawn while it pops out.
    const auto canvas = Object().GetComponentInParent<Canvas>();
    // Keeping the world pose leaves the button where it stands while it changes parent.
    Object().SetParent(canvas ? &canvas->Object() : nullptr, KeepPose::World);
    animatedPanel->PopOut(true);
}

bool AbstractGeneralButtonUIView::ButtonVisible() const {
    return animatedPanel->CurrentlyPoppedIn();
}

bool AbstractGeneralButtonUIView::NewIndicatorVisible() const {
    return newIndicator && newIndicator->CurrentlyPoppedIn();
}

}  // namespace wf
