#pragma once

#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "framework/ui/ui_view.h"

namespace wf {

/// A popup with one button, which dispatches `OkEvent`. It is in `Ref<Interface>` for as long as it is open.
template <class Interface, class OkEvent>
class OkPopupView : public View, public Interface {
public:
    void Describe(Fields& f) override {
        f("panel", panel);
        f("okButton", okButton);
    }

    void Initialize() override {
        popupRef->Set(this);
        Listen(okButton->ClickSignal, this, [this] { okEvent->Dispatch(); });
    }

    void PopoutAndDestroy() override {
        panel->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

private:
    Inject<Ref<Interface>> popupRef{this, "popupRef"};
    Inject<OkEvent> okEvent{this, "okEvent"};

    Handle<AnimatedPanel> panel;
    Handle<AnimatedButton> okButton;
};

/// The same with a second button, `noButton`, which dispatches `NoEvent`.
template <class Interface, class OkEvent, class NoEvent>
class OkNoPopupView : public OkPopupView<Interface, OkEvent> {
public:
    void Describe(Fields& f) override {
        OkPopupView<Interface, OkEvent>::Describe(f);
        f("noButton", noButton);
    }

    void Initialize() override {
        OkPopupView<Interface, OkEvent>::Initialize();
        this->Listen(noButton->ClickSignal, this, [this] { noEvent->Dispatch(); });
    }

private:
    Inject<NoEvent> noEvent{this, "noEvent"};

    Handle<AnimatedButton> noButton;
};

}  // namespace wf
