/*
 * Shows the greeting bubble of a guardian and turns a tap on it into
 * `GuardianGreetingTappedEvent`. The view enters itself in a shared reference when it is
 * initialised, and commands find it there to place, show or hide it. Showing and hiding use the
 * same fade, which switches input at once and then animates the alpha. A hidden bubble stays in
 * place for the next greeting; `PopoutAndDestroy` ends it for good.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/dialog/dialog_ui.h"

namespace wf {
namespace {

class DialogGreetingUIView : public View, public IDialogGreetingUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void Dispose() override { dialogGreetingUIRef->Set(nullptr); }

    void Show(std::string greetingText) override;
    void Popout() override { Fade(false); }
    void SetLocation(const SceneObject& location) override;
    void PopoutAndDestroy() override;

private:
    Tween Fade(bool in);

    Inject<Ref<IDialogGreetingUI>> dialogGreetingUIRef{this, "dialogGreetingUIRef"};
    Inject<GuardianGreetingTappedEvent> guardianGreetingTappedEvent{this, "guardianGreetingTappedEvent"};

    Handle<Text> dialogGreetingText;
    Handle<CanvasGroup> canvasGroup;
    float fadeDuration = 0.3f;
    Handle<AnimatedButton> button;
};

void DialogGreetingUIView::Describe(Fields& f) {
    f("dialogGreetingText", dialogGreetingText);
    f("canvasGroup", canvasGroup);
    f("fadeDuration", fadeDuration);
    f("button", button);
}

void DialogGreetingUIView::Initialize() {
    dialogGreetingUIRef->Set(this);
    Listen(button->ClickSignal, this, [this] {
        // A click on a fully faded bubble is dropped, while one that arrives in the middle of a
        // fade still counts.
        if (!Approximately(canvasGroup->Alpha(), 0)) guardianGreetingTappedEvent->Dispatch();
    });
}

void DialogGreetingUIView::Show(std::string greetingText) {
    dialogGreetingText->SetText(std::move(greetingText));
    Fade(true);
}

void DialogGreetingUIView::SetLocation(const SceneObject& location) {
    Object().SetRotation(location.Rotation());
    Object().SetPosition(location.Position());
    // Multiplies the bubble's own scale instead of replacing it: an x of 0.01 at a location scaled
    // by 2 gives 0.02. Each further call multiplies again.
    Object().SetLocalScale(Object().LocalScale().x * location.LocalScale());
}

void DialogGreetingUIView::PopoutAndDestroy() {
    ViewHelper::RemoveViewComponent(*this);
    // The callback is bound to the object and not to this view, whose component has just been
    // removed.
    Fade(false).OnComplete({&Object(), &SceneObject::Destroy});
}

Tween DialogGreetingUIView::Fade(bool in) {
    // Input changes before the fade starts, so a bubble on its way out no longer catches taps.
    canvasGroup->SetBlocksRaycasts(in);
    canvasGroup->SetInteractable(in);
    // A fade still running the other way would go on changing the same alpha.
    Tween::KillAll(canvasGroup);
    return Tween::Alpha(canvasGroup, in ? 1.f : 0.f, fadeDuration);
}

}  // namespace

WF_COMPONENT(DialogGreetingUIView);

}  // namespace wf
