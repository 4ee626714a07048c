/*
 * Shows the player two saves to choose from, or an error panel, and sends the answer on as a
 * signal. The view starts out invisible; `Show` and `ShowCloudError` fill in their part and bring
 * it up through `Reveal`. What is shown follows from the shared sync status at that moment. An
 * answer locks the buttons until the next `Reveal`, so one question gives one signal.
 */
#include "engine/core/utf8.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/localization/localization_model.h"
#include "online/sync/sync_button_ui.h"
#include "online/sync/sync_signals.h"
#include "online/sync/sync_status.h"
#include "online/sync/sync_views.h"

namespace wf {
namespace {

// The names are part of the text keys: `TextOf` puts them in lower case, so renaming one also
// changes the keys that are looked up.
WF_ENUM(ScreenState, NEWGAME, CLOUDISNEWER, LOCALISNEWER);

/// The choice between two saves, where the preferred one takes one tap and the other two; and the error panel.
class SyncGameUIView : public View, public ISyncGameUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void PopoutAndDestroy() override { Destroy(); }

    void Show() override;
    void ShowCloudError() override;

private:
    ScreenState Mode() const;
    std::string TextOf(std::string_view part) const;
    void ShowSaves();
    void Reveal(SceneObject& container);
    void SetBusy(bool busy);
    /// Passes the player's answer on, unless the last one is still being acted on.
    void Answer(Signal<bool>& signal, bool answer);

    Inject<SyncGameSaveStatus> status{this, "status"};
    Inject<Ref<ISyncGameUI>> syncGameUIRef{this, "syncGameUIRef"};
    Inject<HandleSyncSignal> handleSyncSignal{this, "handleSyncSignal"};
    Inject<HandleFailedSyncSignal> handleFailedSyncSignal{this, "handleFailedSyncSignal"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    Handle<AnimatedPanel> panel;
    Handle<CanvasGroup> canvasGroup;
    Handle<SceneObject> activityIndicator;
    Asset<Sprite> uploadSprite, downloadSprite, warningSprite;

    Handle<SceneObject> choiceContainer;
    Handle<Text> labelText;
    Handle<SyncButtonUI> topButton, bottomButton;
    Handle<AnimatedButton> helpButton;
    Handle<SceneObject> helpContainer;

    Handle<SceneObject> confirmContainer;
    Handle<Text> confirmDescriptionText, confirmButtonText;
    Handle<AnimatedButton> confirmButton, backButton;

    Handle<SceneObject> errorContainer;
    Handle<Image> errorRetryIcon;
    Handle<AnimatedButton> retryButton, disableButton;

    // Set by `ShowSaves` and read when a button is clicked: true when the top button stands for
    // the cloud save.
    bool cloudIsPrimaryOption = false;
    // True from an answer until the next `Reveal`.
    bool isBusy = false;
};

void SyncGameUIView::Describe(Fields& f) {
    f("panel", panel);
    f("canvasGroup", canvasGroup);
    f("activityIndicator", activityIndicator);
    f("uploadSprite", uploadSprite);
    f("downloadSprite", downloadSprite);
    f("warningSprite", warningSprite);
    f("choiceContainer", choiceContainer);
    f("labelText", labelText);
    f("topButton", topButton);
    f("bottomButton", bottomButton);
    f("helpButton", helpButton);
    f("helpContainer", helpContainer);
    f("confirmContainer", confirmContainer);
    f("confirmDescriptionText", confirmDescriptionText);
    f("confirmButtonText", confirmButtonText);
    f("confirmButton", confirmButton);
    f("backButton", backButton);
    f("errorContainer", errorContainer);
    f("errorRetryIcon", errorRetryIcon);
    f("retryButton", retryButton);
    f("disableButton", disableButton);
}

void SyncGameUIView::Initialize() {
    syncGameUIRef->Set(this);
    // The signal's true means download. With the cloud on top, the top button sends true and the
    // confirm button false; with the local save on top it is the other way round.
    Listen(topButton->ClickSignal, this, [this] { Answer(*handleSyncSignal, cloudIsPrimaryOption); });
    // The less preferred save is not sent yet. It only opens the confirmation, whose own button
    // gives the answer.
    Listen(bottomButton->ClickSignal, this, [this] { confirmContainer->SetActive(true); });
    Listen(helpButton->ClickSignal, this, [this] { helpContainer->SetActive(!helpContainer->IsActiveSelf()); });
    Listen(confirmButton->ClickSignal, this, [this] { Answer(*handleSyncSignal, !cloudIsPrimaryOption); });
    Listen(backButton->ClickSignal, this, [this] { confirmContainer->SetActive(false); });
    Listen(retryButton->ClickSignal, this, [this] { Answer(*handleFailedSyncSignal, true); });
    Listen(disableButton->ClickSignal, this, [this] { Answer(*handleFailedSyncSignal, false); });

    activityIndicator->SetActive(false);
    // The view is created well before it is needed, so it must neither be seen nor catch touches
    // meant for what lies under it.
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetInteractable(false);
}

void SyncGameUIView::Show() {
    labelText->SetText(TextOf("title"));
    confirmDescriptionText->SetText(TextOf("confirmation"));
    confirmButtonText->SetText(TextOf("lesspreferred-button"));
    // The buttons are filled in before the panel appears, and this also fixes which answer each of
    // them gives.
    ShowSaves();
    Reveal(*choiceContainer);
}

void SyncGameUIView::ShowCloudError() {
    // The icon shows the direction of the transfer that a retry would repeat.
    errorRetryIcon->SetSprite((status->UseCloudSave ? downloadSprite : uploadSprite).Shared());
    Reveal(*errorContainer);
}

ScreenState SyncGameUIView::Mode() const {
    // Tested first, because without a real local save it does not matter which side is newer.
    if (!status->HasLocalSave) return ScreenState::NEWGAME;
    return status->CloudIsNewer ? ScreenState::CLOUDISNEWER : ScreenState::LOCALISNEWER;
}

// For example, the title when the cloud is newer has the key `gamesavesync-cloudisnewer-title`.
std::string SyncGameUIView::TextOf(std::string_view part) const {
    return localizationModelRef->Get()->GetText(fmt::format("gamesavesync-{}-{}", Utf8::ToLower(ToText(Mode())), part));
}

void SyncGameUIView::ShowSaves() {
    // The cloud is preferred both for a new game and when it is newer, so only LOCALISNEWER puts
    // the local save on top.
    cloudIsPrimaryOption = Mode() != ScreenState::LOCALISNEWER;
    SyncButtonUI& cloudButton = cloudIsPrimaryOption ? *topButton : *bottomButton;
    SyncButtonUI& localButton = cloudIsPrimaryOption ? *bottomButton : *topButton;
    const auto labelOf = [this](const SyncButtonUI& button) {
        // Compares addresses: the label depends on the button's place, not on which save it shows.
        return TextOf(&button == &*topButton ? "preferred-button" : "lesspreferred-button");
    };

    cloudButton.SetInfo(labelOf(cloudButton), downloadSprite, status->CloudTimeStamp, status->CloudMeta);
    // There is no local progress to describe, so the button gets a warning icon and, having no
    // time, hides its details.
    if (Mode() == ScreenState::NEWGAME) {
        localButton.SetInfo(labelOf(localButton), warningSprite, kNoTime, {});
    } else {
        localButton.SetInfo(labelOf(localButton), uploadSprite, status->LocalTimeStamp, status->LocalMeta);
    }
}

void SyncGameUIView::Reveal(SceneObject& container) {
    // Exactly one container is left active, which also closes a confirmation that was still open
    // when a transfer failed.
    for (const auto& each : {choiceContainer, confirmContainer, errorContainer}) each->SetActive(each == &container);
    // Unlocks the buttons again, without which a second failure would show an error panel that
    // cannot be answered.
    SetBusy(false);
    panel->PopIn();
    canvasGroup->SetBlocksRaycasts(true);
    canvasGroup->SetInteractable(true);
}

void SyncGameUIView::SetBusy(bool busy) {
    isBusy = busy;
    activityIndicator->SetActive(busy);
    // The help button is not in this list, so the help can still be opened and closed during a
    // transfer.
    AnimatedButton* const buttons[] = {&*topButton,  &*bottomButton, &*confirmButton,
                                       &*backButton, &*retryButton,  &*disableButton};
    for (AnimatedButton* button : buttons) busy ? button->Disable() : button->Enable();
}

void SyncGameUIView::Answer(Signal<bool>& signal, bool answer) {
    if (isBusy) return;
    // Locks before dispatching. If the chain failed at once and called `Reveal` inside `Dispatch`,
    // locking afterwards would undo its unlock.
    SetBusy(true);
    signal.Dispatch(answer);
}

}  // namespace

WF_COMPONENT(SyncGameUIView);

}  // namespace wf
