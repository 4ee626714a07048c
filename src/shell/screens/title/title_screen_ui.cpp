/*
 * Holds the two views of the title screen: the title itself and the popup that asks for the terms.
 * Each puts itself into its ref in Initialize, turns clicks into signals and leaves the next step
 * to whoever listens. The title's button works while its prompt is wanted, and the popup's button
 * follows the tick box. Both are registered as components at the end and leave through
 * PopoutAndDestroy.
 */
#include "shell/screens/title/title_screen_ui.h"

#include "analytics/analytics_service_sender.h"
#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/build/build_parameters.h"
#include "shell/screens/title/title_screen_signals.h"

namespace wf {
namespace {

constexpr float kFadeSeconds = 0.5f;

// An earlier fade on the same group is stopped first; otherwise two tweens could write the same
// alpha, for instance when hide is followed by show within half a second.
void Fade(CanvasGroup* group, bool in) {
    Tween::KillAll(group);
    Tween::Alpha(group, in ? 1.f : 0.f, kFadeSeconds);
}

class TitleScreenUIView : public View, public ITitleScreenUI {
public:
    void Describe(Fields& f) override {
        f("animatedPanel", animatedPanel);
        f("loadingIndicatorContainer", loadingIndicatorContainer);
        f("tapToContinueTextContainer", tapToContinueTextContainer);
        f("continueButton", continueButton);
        f("subLogoImage", subLogoImage);
        f("subLogoContainer", subLogoContainer);
    }

    void Initialize() override {
        titleScreenUIRef->Set(this);
        Listen(continueButton->ClickSignal, this, [this] { titleScreenContinueButtonTappedEvent->Dispatch(); });
        // Starts without a sub-logo: the container stays hidden until a sprite is set.
        SetSubLogo(nullptr);
    }

    void SetLoadingIndicatorVisible(bool visible) override { Fade(loadingIndicatorContainer, visible); }

    // The button changes at once and the text fades over half a second, so taps are refused from
    // the moment of hiding, even while the prompt can still be seen.
    void SetTapToContinueVisible(bool visible) override {
        continueButton->SetInteractable(visible);
        Fade(tapToContinueTextContainer, visible);
    }

    void SetSubLogo(std::shared_ptr<Sprite> sprite) override {
        subLogoContainer->SetActive(sprite != nullptr);
        // The size has to be read before the next line moves the sprite away. Without a sprite the
        // old size stays, which does not show because the container is off.
        if (sprite) subLogoImage->GetRectTransform().SetSize(sprite->PixelSize());
        subLogoImage->SetSprite(std::move(sprite));
    }

    void PopoutAndDestroy() override {
        // Stops a fade that may still run on the indicator before the view goes.
        Tween::KillAll(loadingIndicatorContainer);
        animatedPanel->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

private:
    // Both groups start invisible, so a first fade-in begins at 0 and a first fade-out shows
    // nothing.
    void Awake() override {
        loadingIndicatorContainer->SetAlpha(0);
        tapToContinueTextContainer->SetAlpha(0);
    }

    Inject<Ref<ITitleScreenUI>> titleScreenUIRef{this, "titleScreenUIRef"};
    Inject<TitleScreenContinueButtonTappedEvent> titleScreenContinueButtonTappedEvent{
        this, "titleScreenContinueButtonTappedEvent"};

    Handle<AnimatedPanel> animatedPanel;
    Handle<CanvasGroup> loadingIndicatorContainer;
    Handle<CanvasGroup> tapToContinueTextContainer;
    Handle<AnimatedButton> continueButton;
    Handle<Image> subLogoImage;
    Handle<SceneObject> subLogoContainer;
};

class PrivacyPopupUI : public View, public IPrivacyPopupUI {
public:
    void Describe(Fields& f) override {
        f("panel", panel);
        f("acceptToggle", acceptToggle);
        f("acceptButton", acceptButton);
        f("termsButton", termsButton);
    }

    void Initialize() override {
        privacyPopupUIRef->Set(this);
        Listen(acceptToggle->ValueChanged, this, &PrivacyPopupUI::OnToggled);
        Listen(termsButton->ClickSignal, this, &PrivacyPopupUI::OpenTerms);
        Listen(acceptButton->ClickSignal, this, [this] {
            // The box can be unticked while the press animation plays.
            if (acceptToggle->IsOn()) acceptPrivacyTapEvent->Dispatch();
        });
        // ValueChanged tells of later changes, so the button's first state is taken from the box
        // here.
        acceptButton->SetInteractable(acceptToggle->IsOn());
    }

    void PopoutAndDestroy() override {
        panel->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

private:
    // Runs for ticking and unticking alike; the button can be pressed while the box is ticked.
    void OnToggled(bool isAccepted) {
        AnalyticsServiceSender::SendCustomDesignEvent("Screen:TermsPopup:TermsAccepted");
        acceptButton->SetInteractable(isAccepted);
    }

    // Leaves the popup and its tick box as they are, so reading the terms does not count as
    // accepting them.
    void OpenTerms() {
        AnalyticsServiceSender::SendCustomDesignEvent("Screen:TermsPopup:TermsClicked");
        BuildParameters::OpenTerms();
    }

    Inject<Ref<IPrivacyPopupUI>> privacyPopupUIRef{this, "privacyPopupUIRef"};
    Inject<AcceptPrivacyTapEvent> acceptPrivacyTapEvent{this, "acceptPrivacyTapEvent"};

    Handle<AnimatedPanel> panel;
    Handle<Toggle> acceptToggle;
    Handle<AnimatedButton> acceptButton;
    Handle<AnimatedButton> termsButton;
};

}  // namespace

// Registers the classes as components; they live in an unnamed namespace, so other sources cannot
// name them.
WF_COMPONENT(TitleScreenUIView);
WF_COMPONENT(PrivacyPopupUI);

}  // namespace wf
