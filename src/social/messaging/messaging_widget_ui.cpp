/*
 * Drives a message preview bubble through two canvas groups, one for the whole bubble and one for
 * its words. DisplayMessage fills in the text and picture, then starts a routine that fades the
 * bubble in after a random wait; HideWidget cancels that and fades everything out. Two flags tie
 * them together: canShow says a fade-in is wanted, shown that it has finished, and SetEnabled lets
 * taps through only with the latter. Other code finds the widget through the reference that
 * Initialize fills and Dispose clears.
 */
#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/text_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/general_button.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/records/message_log.h"
#include "gamedata/save/game_state_model.h"
#include "social/messaging/messaging_signals.h"
#include "social/messaging/messaging_ui.h"

namespace wf {

namespace {

/// The HUD's bubble with the first unseen message: it fades in a moment after the street is shown, shows the words
/// once, and opens the app when tapped.
class MessagingWidgetUI : public View, public IMessagingWidget, public IGeneralButtonUI {
public:
    void Describe(Fields& f) override {
        f("containerGroup", containerGroup);
        f("button", button);
        f("picture", picture);
        f("textGroup", textGroup);
        f("previewText", previewText);
    }

    void Initialize() override {
        widgetRef->Set(this);
        Join(generalButtons, static_cast<IGeneralButtonUI*>(this));
        if (button) Listen(button->ClickSignal, this, [this] { clickEvent->Dispatch(); });
        // Starts transparent and untappable, so nothing is seen before the first message.
        SetGroups(0, false);
    }

    void DisplayMessage(std::shared_ptr<MessageLog> value) override {
        log = std::move(value);
        // A null message goes no further: the words, the picture and any running routine stay as
        // they are.
        if (!log) return;
        // Ends the wait begun for an earlier message, so only the newest one's routine goes on. It
        // has to come before the routines started below, which it would stop too.
        StopAllRoutines();
        if (previewText) {
            previewText->SetRichText(false);
            previewText->SetText(log->LocalizedString.value_or(""));
            StartRoutine(TextComponentExtensions::EnforceMaxLines(previewText, 1));
        }
        if (picture)
            if (const auto interface = InterfaceLibrary::Get())
                if (const MessengerSenderInfo* info = interface->GetSenderInfo(log->Sender)) {
                    // Someone not met yet keeps their face to themselves, as in the app.
                    const auto gameState = gameStateRef->Get();
                    // Without a game state the sender counts as met, so the real picture is used.
                    const bool met = !gameState || gameState->HasMetGuardian(log->Sender);
                    picture->SetSprite(met ? info->MessagingPicture.Shared() : info->MessagingPictureUnknown.Shared());
                }
        // Set before the routine starts, because the routine gives up after its wait if this is
        // false.
        canShow = true;
        StartRoutine(ShowAfterAMoment());
    }

    // Flags and routines go first, so a pending wait can no longer bring the bubble back. Running
    // fades are killed before the fade-out starts, or two tweens would pull at the same alpha.
    // Taps stop at once, while the alpha takes a second to reach 0.
    void HideWidget() override {
        canShow = false;
        shown = false;
        StopAllRoutines();
        KillFades();
        SetInteractable(false);
        if (containerGroup) Tween::Alpha(&*containerGroup, 0.f, 1.f);
        if (textGroup) Tween::Alpha(&*textGroup, 0.f, 1.f);
        log.reset();
    }

    // Only the hiding of the HUD's buttons concerns the widget: the idle state decides when it shows.
    void SetVisible(bool visible, bool) override {
        if (!visible) HideWidget();
    }
    void SetNewIndicatorVisible(bool, bool) override {}
    /// An unseen bubble cannot be tapped, however the HUD's buttons are switched.
    void SetEnabled(bool enable) override { SetInteractable(enable && shown); }

    void PopoutAndDestroy() override { Object().Destroy(); }

private:
    void Dispose() override {
        // Another widget may have registered itself since; its entry must not be wiped by this
        // one.
        if (widgetRef->Get() == this) widgetRef->Set(nullptr);
    }

    Routine ShowAfterAMoment() {
        // A draw of 0.4, for example, has the bubble fully visible 1.4 seconds after the message
        // was set.
        co_await WaitForSeconds(Random::Range(0.f, 1.f));
        if (!canShow) co_return;
        KillFades();
        if (containerGroup)
            Tween::Alpha(&*containerGroup, 1.f, 1.f).OnComplete({this, [this] {
                                                                     // Tappable only once fully faded in, and only if
                                                                     // showing is still wanted at that moment.
                                                                     shown = canShow;
                                                                     SetInteractable(shown);
                                                                 }});
        // The mark is kept on the message itself, so displaying the same one again brings up the
        // bubble without its words. Counted from here, the text fades in from 1.0 to 1.2 seconds,
        // once the bubble is there, and out from 5.0 to 5.2, which leaves it fully readable for
        // 3.8 seconds.
        if (log && !log->IsNotified && textGroup) {
            log->IsNotified = true;
            Tween::Alpha(&*textGroup, 1.f, 0.2f).SetDelay(1.f);
            Tween::Alpha(&*textGroup, 0.f, 0.2f).SetDelay(5.f);
        }
    }

    // Finds tweens by their target, so none of them has to be remembered when it is started.
    void KillFades() {
        if (containerGroup) Tween::KillAll(&*containerGroup);
        if (textGroup) Tween::KillAll(&*textGroup);
    }

    void SetGroups(float alpha, bool interactable) {
        for (const Handle<CanvasGroup>* group : {&containerGroup, &textGroup}) {
            if (!*group) continue;
            (*group)->SetAlpha(alpha);
        }
        SetInteractable(interactable);
    }

    // Both switches move together: a transparent group that still blocked raycasts would swallow
    // taps meant for what lies beneath it.
    void SetInteractable(bool interactable) {
        for (const Handle<CanvasGroup>* group : {&containerGroup, &textGroup}) {
            if (!*group) continue;
            (*group)->SetInteractable(interactable);
            (*group)->SetBlocksRaycasts(interactable);
        }
    }

    Inject<Ref<IMessagingWidget>> widgetRef{this, "widgetRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Refs<IGeneralButtonUI>> generalButtons{this, "generalButtons"};
    Inject<MessagingWidgetClickEvent> clickEvent{this, "clickEvent"};

    Handle<CanvasGroup> containerGroup;
    Handle<AnimatedButton> button;
    Handle<Image> picture;
    Handle<CanvasGroup> textGroup;
    Handle<Text> previewText;

    // Shared with whoever passed it in, so marking it as notified is seen there too.
    std::shared_ptr<MessageLog> log;
    bool canShow = false;
    bool shown = false;
};

WF_COMPONENT(MessagingWidgetUI);

}  // namespace

}  // namespace wf
