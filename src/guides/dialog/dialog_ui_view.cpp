/*
 * Runs the dialog box: it writes out a sentence, shows the picture and name that go with it, and
 * turns taps into signals. Each new sentence hides the controls until its text is written, and
 * then either the next button or the answer buttons appear. The box does not move on by itself; it
 * reports a tap, an answer or a cancel and waits to be given another sentence or to be closed.
 * Three flags describe the current sentence and decide what a tap means.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_ui_group.h"
#include "framework/ui/text_writer.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/dialog/dialog_ui.h"

namespace wf {
namespace {

constexpr float kIconPunch = 0.2f;
constexpr float kIconPunchSeconds = 0.2f;

class DialogUIView : public View, public IDialogUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void Dispose() override { dialogUIRef->Set(nullptr); }

    void SetDialogText(const std::string& text, bool isLastLine, bool isQuestionDialog) override;
    void SetDialogName(std::string name) override;
    void ShowDialogIcon(std::shared_ptr<Sprite> icon, std::shared_ptr<Sprite> background) override;
    void HideDialogIcon() override;
    void Popin() override;
    void PopoutAndDestroy() override;

private:
    // Hides the controls before the first sentence arrives, whatever the template has switched on.
    void Awake() override { ShowControls(false, false); }
    void OnInteract();
    void OnFinishedWriting();
    void ShowControls(bool next, bool options);

    Inject<DialogUIVisibleEvent> dialogUIVisibleEvent{this, "dialogUIVisibleEvent"};
    Inject<DialogUIInvisibleEvent> dialogUIInvisibleEvent{this, "dialogUIInvisibleEvent"};
    Inject<DialogFinishedEvent> dialogFinishedEvent{this, "dialogFinishedEvent"};
    Inject<DialogNextEvent> dialogNextEvent{this, "dialogNextEvent"};
    Inject<DialogCanceledEvent> dialogCanceledEvent{this, "dialogCanceledEvent"};
    Inject<DialogOptionAnsweredEvent> dialogOptionAnsweredEvent{this, "dialogOptionAnsweredEvent"};
    Inject<Ref<IDialogUI>> dialogUIRef{this, "dialogUIRef"};

    // A template has to supply this button, the next button and the text field, which are used
    // without a null test; the animated group may be missing.
    Handle<AnimatedButton> interactButton;
    Handle<SceneObject> nextButton;
    Handle<AnimatedUIGroup> animatedUIGroup;
    Handle<WriteTextField> dialog;
    // When false, each sentence appears whole at once.
    bool useTextWriter = true;

    // A template may leave these out.
    Handle<AnimatedButton> closeButton;
    Handle<AnimatedButton> yesButton;
    Handle<AnimatedButton> noButton;
    Handle<SceneObject> optionButtons;
    Handle<SceneObject> iconContainer;
    // This image is for an icon without a background; the other two are used together when there
    // is one. `ShowDialogIcon` tests only the container, so a template that has the container
    // needs all three.
    Handle<Image> iconImage;
    Handle<Image> iconBackgroundImage;
    Handle<Image> iconWithBackgroundImage;
    Handle<Text> nameLabel;

    bool lastLine = false;
    bool isQuestion = false;
    // True from `SetDialogText` until the writer reports the end of the text.
    bool writing = false;
};

/// An image without a sprite would draw a plain rectangle.
void ShowSprite(Image& image, std::shared_ptr<Sprite> sprite) {
    image.Object().SetActive(sprite != nullptr);
    image.SetSprite(std::move(sprite));
}

void DialogUIView::Describe(Fields& f) {
    f("interactButton", interactButton);
    f("closeButton", closeButton);
    f("yesButton", yesButton);
    f("noButton", noButton);
    f("nextButton", nextButton);
    f("optionButtons", optionButtons);
    f("iconContainer", iconContainer);
    f("iconImage", iconImage);
    f("iconBackgroundImage", iconBackgroundImage);
    f("iconWithBackgroundImage", iconWithBackgroundImage);
    f("nameLabel", nameLabel);
    f("animatedUIGroup", animatedUIGroup);
    f("dialog", dialog);
    f("UseTextWriter", useTextWriter);
}

void DialogUIView::Initialize() {
    dialogUIRef->Set(this);
    Listen(interactButton->InstantClickSignal, this, &DialogUIView::OnInteract);
    if (closeButton) Listen(closeButton->ClickSignal, this, [this] { dialogCanceledEvent->Dispatch(); });
    // The answers are wired only if both buttons exist. Listeners that do not depend on them
    // belong above this return.
    if (!yesButton || !noButton) return;
    Listen(yesButton->ClickSignal, this, [this] { dialogOptionAnsweredEvent->Dispatch({true}); });
    Listen(noButton->ClickSignal, this, [this] { dialogOptionAnsweredEvent->Dispatch({false}); });
}

void DialogUIView::SetDialogText(const std::string& text, bool isLastLine, bool isQuestionDialog) {
    lastLine = isLastLine;
    isQuestion = isQuestionDialog;
    // Must be set before the writing starts: the finish callback may run inside that call, and
    // setting the flag afterwards would undo its result.
    writing = true;
    // The end of a question may have disabled the button, and a tap must be able to complete the
    // new text.
    interactButton->Enable();
    ShowControls(false, false);

    // Last, because an empty text is finished inside the call.
    dialog->StartWriting(text, {this, &DialogUIView::OnFinishedWriting});
    // If the callback has already run, `writing` is false and the text is not finished a second
    // time.
    if (writing && !useTextWriter) dialog->FinishWriting();
}

void DialogUIView::OnFinishedWriting() {
    writing = false;
    // At the end of a question only an answer may lead on; a tap on the box would otherwise finish
    // the dialog without one.
    if (isQuestion && lastLine) interactButton->Disable();
    ShowControls(!isQuestion, isQuestion);
}

void DialogUIView::ShowControls(bool next, bool options) {
    nextButton->SetActive(next);
    if (optionButtons) optionButtons->SetActive(options);
}

void DialogUIView::OnInteract() {
    // A tap during the writing only completes the text. The writer's callback then clears
    // `writing`, so the next tap reaches the line below.
    if (writing) return dialog->FinishWriting();
    // For three sentences, the taps that lead on dispatch next, next and finished.
    lastLine ? dialogFinishedEvent->Dispatch() : dialogNextEvent->Dispatch();
}

void DialogUIView::SetDialogName(std::string name) {
    if (nameLabel) nameLabel->SetText(std::move(name));
}

void DialogUIView::ShowDialogIcon(std::shared_ptr<Sprite> icon, std::shared_ptr<Sprite> background) {
    if (!iconContainer) return;
    // An icon alone goes to the plain image, and an icon with a background to the layered pair.
    // The images not in use get null, which switches them off.
    ShowSprite(*iconImage, background ? nullptr : icon);
    ShowSprite(*iconWithBackgroundImage, background ? icon : nullptr);
    // `background` is moved only here, because the two lines above still test it.
    ShowSprite(*iconBackgroundImage, std::move(background));

    iconContainer->SetActive(true);
    // Brings a punch still under way to its end, so that the new one starts from the resting
    // scale. Otherwise quick sentences could leave the icon distorted.
    Tween::CompleteAll(iconContainer);
    Tween::PunchScale(iconContainer, Vec3(kIconPunch), kIconPunchSeconds);
}

void DialogUIView::HideDialogIcon() {
    if (iconContainer) iconContainer->SetActive(false);
}

void DialogUIView::Popin() {
    // With nothing to animate there would be no callback, so the signal that the caller waits for
    // is sent directly.
    if (!animatedUIGroup || animatedUIGroup->IsEmpty()) return dialogUIVisibleEvent->Dispatch();
    animatedUIGroup->AnimateIn({this, [this] { dialogUIVisibleEvent->Dispatch(); }});
}

void DialogUIView::PopoutAndDestroy() {
    // This component is gone by the time the animation ends, so the callback holds the signal itself.
    const auto invisible = std::static_pointer_cast<DialogUIInvisibleEvent>(dialogUIInvisibleEvent->shared_from_this());
    SceneObject& box = Object();
    // Copied, like the object above, before the component is removed, because the rest of the
    // method must not rely on this view's fields.
    const Handle<AnimatedUIGroup> group = animatedUIGroup;
    ViewHelper::RemoveViewComponent(*this);
    // A box with nothing to animate would never say that it is gone, and its state would never end.
    if (!group || group->IsEmpty()) {
        invisible->Dispatch();
        return box.Destroy();
    }
    // The callback is bound to the group, which stays until the animation ends, and not to this
    // view.
    group->AnimateOut({group.Get(), [invisible] { invisible->Dispatch(); }}, true);
}

}  // namespace

WF_COMPONENT(DialogUIView);

}  // namespace wf
