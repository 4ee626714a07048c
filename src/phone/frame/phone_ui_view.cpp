/*
 * Draws the phone's frame and the page shown when sending a post fails, and turns their buttons
 * into signals. On Initialize each view publishes itself in an injected ref, through which
 * commands reach it, and on Dispose it withdraws. The frame hooks up its buttons, pops its panels
 * in and dispatches one signal when the last has arrived; leaving pops them out and then destroys
 * the object. In between, commands switch overlays, buttons and marks, with flags remembering what
 * is shown so that a repeated overlay call has no effect.
 */
#include <algorithm>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "phone/frame/phone_signals.h"
#include "phone/frame/phone_ui.h"

namespace wf {

namespace {

constexpr size_t kTitleLength = 16;
constexpr float kMenuSlideSeconds = 0.4f;
/// The title stays in the middle, clear of the menu and close buttons on its right, or of the back and close buttons
/// alone: a long title is shrunk to fit only when it must be.
constexpr float kTitleSideBesideMenu = 330;
constexpr float kTitleSideBesideBack = 170;

/// The first `kTitleLength` letters and "..", never parting a letter from the marks written over it.
std::string ShortTitle(const std::string& title) {
    // The limit counts letters rather than bytes, so a title of 16 letters stays whole even where
    // each takes several bytes.
    if (Utf8::Length(title) <= kTitleLength) return title;
    const std::u32string letters = Utf8::Decode(title);
    // If the first letter to be cut off is a mark, its base letter goes as well. With a mark at
    // index 16 over a plain letter at index 15, the cut moves to 15 and the title shows 15 letters
    // and "..". At least one letter is kept.
    size_t cut = kTitleLength;
    while (cut > 1 && cut < letters.size() && Utf8::IsMark(letters[cut])) --cut;
    return Utf8::Encode(std::u32string_view(letters).substr(0, cut)) + "..";
}

/// The phone's frame around whatever page the state below it shows.
class PhoneUIView : public View, public IPhoneUI {
public:
    void Describe(Fields& f) override {
        f("contentContainer", contentContainer);
        f("animatedPanels", animatedPanels);
        f("closeButton", closeButton);
        f("backButton", backButton);
        f("menuButton", menuButton);
        f("headerText", headerText);
        f("navigationGroup", navigationGroup);
        f("menuContainer", menuContainer);
        f("menuCanvasGroup", menuCanvasGroup);
        f("profileButton", profileButton);
        f("favoritesButton", favoritesButton);
        f("photoHuntButton", photoHuntButton);
        f("hospitalButton", hospitalButton);
        f("setHospitalButton", setHospitalButton);
        f("loadingPanel", loadingPanel);
        f("interactionBlocker", interactionBlocker);
        f("backgroundLoadingPanel", backgroundLoadingPanel);
        f("loadFailedPanel", loadFailedPanel);
        f("retryButton", retryButton);
        f("newLikesBadge", newLikesBadge);
        f("newLikesText", newLikesText);
        f("newPhotoHuntIndicator", newPhotoHuntIndicator);
        f("menuNewIndicator", menuNewIndicator);
    }

    void Initialize() override {
        // From here on the frame commands find this phone.
        phoneUIRef->Set(this);
        if (interactionBlocker) interactionBlocker->SetActive(false);
        if (menuNewIndicator) menuNewIndicator->SetActive(false);
        if (menuContainer) {
            // The rect has to be fetched first, because MenuClosedY reads the menu's height from
            // it and would give 0 without it.
            menuRect = RectTransform::Of(*menuContainer);
            menuRect->SetAnchoredPosition({menuRect->AnchoredPosition().x, MenuClosedY()});
        }
        if (menuCanvasGroup) menuCanvasGroup->SetAlpha(0);
        // The menu starts closed, moved up, transparent and inactive, which matches
        // isShowNavigationMenu being false.
        if (menuContainer) menuContainer->SetActive(false);

        ListenClick(closeButton, [this] { closeEvent->Dispatch(); });
        ListenClick(backButton, [this] { backEvent->Dispatch(); });
        ListenClick(profileButton, [this] { profileEvent->Dispatch(); });
        ListenClick(favoritesButton, [this] { favoritesEvent->Dispatch(); });
        ListenClick(photoHuntButton, [this] { photoHuntEvent->Dispatch(); });
        ListenClick(hospitalButton, [this] { hospitalEvent->Dispatch(); });
        ListenClick(setHospitalButton, [this] { setHospitalEvent->Dispatch(); });
        // The flag is read at the click, so each click turns the menu to the opposite state.
        if (menuButton) Listen(menuButton->InstantClickSignal, this, [this] { SetMenuOpen(!isShowNavigationMenu); });
        if (retryButton) Listen(retryButton->Clicked, this, [this] { retryEvent->Dispatch(); });

        // Comes last because a frame without panels dispatches its animated-in signal right inside
        // this call, when the set-up must be complete.
        PopInPanels();
    }

    void SetTitle(const std::string& title) override {
        if (headerText) headerText->SetText(ShortTitle(title));
    }

    void SetContent(SceneObject& content) override {
        if (!contentContainer) return;
        content.SetParent(&*contentContainer, KeepPose::Local);
        content.SetLocalPosition({0, 0, 0});
        content.SetLocalScale({1, 1, 1});
    }

    void ShowBackgroundLoadingOverlay() override {
        // Without a panel the flag is left untouched, so it describes only an overlay that exists.
        if (isShowingLoadBackground || !backgroundLoadingPanel) return;
        isShowingLoadBackground = true;
        backgroundLoadingPanel->PopIn();
    }

    void HideBackgroundLoadingOverlay() override {
        if (!isShowingLoadBackground || !backgroundLoadingPanel) return;
        isShowingLoadBackground = false;
        backgroundLoadingPanel->PopOut();
    }

    void ShowLoadingOverlay() override {
        if (isShowingLoadOverlay || !loadingPanel) return;
        isShowingLoadOverlay = true;
        loadingPanel->PopIn();
        // The blocker follows the overlay in both directions and changes only together with the
        // flag.
        if (interactionBlocker) interactionBlocker->SetActive(true);
    }

    void HideLoadingOverlay() override {
        if (!isShowingLoadOverlay || !loadingPanel) return;
        isShowingLoadOverlay = false;
        loadingPanel->PopOut();
        if (interactionBlocker) interactionBlocker->SetActive(false);
    }

    void ShowNavigationButtons(bool showTabs, bool showBackButton, bool showMenuButton) override {
        if (navigationGroup) navigationGroup->SetActive(showTabs);
        if (backButton) backButton->Object().SetActive(showBackButton);
        if (menuButton) menuButton->Object().SetActive(showMenuButton);
        if (const auto title = headerText ? RectTransform::Of(headerText->Object()) : nullptr) {
            // The same inset is used on both sides, hence the minus on the right: 330 and -330
            // with the menu button, 170 and -170 without it. Whether the back button shows makes
            // no difference.
            const float side = showMenuButton ? kTitleSideBesideMenu : kTitleSideBesideBack;
            title->SetOffsets({side, 0}, {-side, 0});
        }
        SetMenuOpen(false);
    }

    void SetNewLikeAmount(int amount) override {
        const bool shown = amount != 0;
        if (newLikesBadge) newLikesBadge->SetActive(shown);
        if (newLikesText) newLikesText->SetText(std::to_string(amount));
        CountMark(shown);
    }

    void SetNewPhotoHuntIndicatorVisible(bool visible) override {
        if (newPhotoHuntIndicator) newPhotoHuntIndicator->SetActive(visible);
        CountMark(visible);
    }

    void EnableButtons() override { SetButtonsInteractable(true); }
    void DisableButtons() override { SetButtonsInteractable(false); }

    void ShowCloseButton() override {
        if (closeButton) closeButton->Object().SetActive(true);
    }

    void HideCloseButton() override {
        if (closeButton) closeButton->Object().SetActive(false);
    }

    void ShowLoadFeedRetryButton() override {
        if (loadFailedPanel) loadFailedPanel->PopIn();
        if (retryButton) retryButton->SetInteractable(true);
    }

    void HideLoadFeedRetryButton() override {
        if (loadFailedPanel) loadFailedPanel->PopOut();
        // Switched off at once, so a tap while the panel is still popping out does not ask for the
        // feed again.
        if (retryButton) retryButton->SetInteractable(false);
    }

    void SetHospitalButtonVisible(bool visible) override {
        if (setHospitalButton) setHospitalButton->Object().SetActive(visible);
    }

    // The flag starts true and stays so when there is no panel, so the panel is tested as well.
    bool IsShowingLoadingOverlay() const override { return isShowingLoadOverlay && loadingPanel; }

    void PopoutAndDestroy() override {
        ViewHelper::RemoveViewComponent(*this);
        std::vector<Handle<AnimatedPanel>> panels;
        // Empty handles are left out before counting; they would never report back, and the count
        // below would not reach zero.
        for (const auto& panel : animatedPanels)
            if (panel) panels.push_back(panel);
        // With nothing to animate no callback would come, so the object is destroyed right away.
        if (panels.empty()) {
            Object().Destroy();
            return;
        }
        // The callbacks share this counter, which outlives the call. With three panels it goes 2,
        // 1, 0, and the last one destroys the root. They are tied to their panels and capture no
        // view, as the view component is removed above; the root is tested in case it has gone in
        // the meantime.
        auto remaining = std::make_shared<size_t>(panels.size());
        Handle<SceneObject> root(&Object());
        for (const auto& panel : panels)
            panel->PopOut({&*panel, [remaining, root] {
                               if (--*remaining == 0 && root) root->Destroy();
                           }});
    }

private:
    void Dispose() override {
        // Another phone may have published itself already; only a ref that still points here is
        // cleared.
        if (phoneUIRef->Get() == this) phoneUIRef->Set(nullptr);
        if (menuRect) Tween::KillAll(&*menuRect);
        if (menuCanvasGroup) Tween::KillAll(&*menuCanvasGroup);
    }

    template <class F>
    void ListenClick(const Handle<AnimatedButton>& button, F&& onClick) {
        // A button missing from the layout is simply not listened to.
        if (button) Listen(button->ClickSignal, this, std::forward<F>(onClick));
    }

    void PopInPanels() {
        std::vector<Handle<AnimatedPanel>> panels;
        for (const auto& panel : animatedPanels)
            if (panel) panels.push_back(panel);
        // No panel would report back, so the signal is sent now and whoever waits for it is not
        // left waiting.
        if (panels.empty()) {
            animatedInEvent->Dispatch();
            return;
        }
        // Counts down as in PopoutAndDestroy, but these callbacks use the view itself and are
        // therefore tied to it.
        auto remaining = std::make_shared<size_t>(panels.size());
        for (const auto& panel : panels)
            panel->PopIn({this, [this, remaining] {
                              if (--*remaining == 0) animatedInEvent->Dispatch();
                          }});
    }

    // Closed means raised by the menu's own height and open means y = 0: a menu 600 high slides
    // between 600 and 0.
    float MenuClosedY() const { return menuRect ? menuRect->SizeDelta().y : 0.f; }

    void SetMenuOpen(bool open) {
        if (!menuRect || !menuCanvasGroup) return;
        if (open == isShowNavigationMenu && !open) {
            // Already closed: nothing moves, and the menu stays out of reach of taps.
            return;
        }
        isShowNavigationMenu = open;
        // A tap in the middle of a slide turns the menu round. Both old tweens are stopped first
        // so that they do not pull against the new ones, which take over from the current position
        // and alpha.
        Tween::KillAll(&*menuRect);
        Tween::KillAll(&*menuCanvasGroup);
        const float x = menuRect->AnchoredPosition().x;
        if (open) {
            // Activated before the tweens start, so that the slide and the fade can be seen. The
            // container needs no test, as menuRect is set only when there is one.
            menuContainer->SetActive(true);
            Tween::AnchoredMove(&*menuRect, Vec2{x, 0.f}, kMenuSlideSeconds);
            Tween::Alpha(&*menuCanvasGroup, 1.f, kMenuSlideSeconds);
        } else {
            Tween::AnchoredMove(&*menuRect, Vec2{x, MenuClosedY()}, kMenuSlideSeconds);
            Tween::Alpha(&*menuCanvasGroup, 0.f, kMenuSlideSeconds).OnComplete({this, [this] {
                                                                                    // The menu stays active until it has faded out. The
                                                                                    // flag is read again at that point, so a menu opened
                                                                                    // in the meantime is not switched off.
                                                                                    if (!isShowNavigationMenu)
                                                                                        menuContainer->SetActive(false);
                                                                                }});
        }
    }

    /// The menu's dot stands for the marks inside the menu. It counts them, but never below none.
    void CountMark(bool shown) {
        // Showing a mark adds one and hiding one takes one away. A first hide at 0 gives max(0,
        // -1) = 0, so the next show brings the count to 1 and lights the dot.
        menuNewIndicatorVisible = std::max(0, menuNewIndicatorVisible + (shown ? 1 : -1));
        if (menuNewIndicator) menuNewIndicator->SetActive(menuNewIndicatorVisible > 0);
    }

    // The close button stays live: a feed that is slow to come must never keep the player in the phone.
    void SetButtonsInteractable(bool interactable) {
        // The back, menu and set-hospital buttons are not in this list either and keep their
        // state.
        for (const Handle<AnimatedButton>* button :
             {&profileButton, &favoritesButton, &hospitalButton, &photoHuntButton})
            if (*button) (*button)->SetInteractable(interactable);
    }

    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};
    Inject<PhoneCloseButtonClickEvent> closeEvent{this, "closeEvent"};
    Inject<PhoneBackButtonClickEvent> backEvent{this, "backEvent"};
    Inject<PhoneUIAnimatedInEvent> animatedInEvent{this, "animatedInEvent"};
    Inject<PhoneProfileTabClickEvent> profileEvent{this, "profileEvent"};
    Inject<PhoneFavoritesTabClickEvent> favoritesEvent{this, "favoritesEvent"};
    Inject<PhonePhotoHuntTabClickEvent> photoHuntEvent{this, "photoHuntEvent"};
    Inject<PhoneHospitalTabClickEvent> hospitalEvent{this, "hospitalEvent"};
    Inject<PhoneSetHospitalClickEvent> setHospitalEvent{this, "setHospitalEvent"};
    Inject<RetryLoadFeedButtonClickEvent> retryEvent{this, "retryEvent"};

    // The handles from here to menuNewIndicator are the ones named in Describe. Any of them may be
    // empty, which is why the methods test before use.
    Handle<SceneObject> contentContainer;
    std::vector<Handle<AnimatedPanel>> animatedPanels;
    Handle<AnimatedButton> closeButton;
    Handle<AnimatedButton> backButton;
    Handle<AnimatedButton> menuButton;
    Handle<Text> headerText;
    Handle<SceneObject> navigationGroup;
    Handle<SceneObject> menuContainer;
    Handle<CanvasGroup> menuCanvasGroup;
    Handle<AnimatedButton> profileButton;
    Handle<AnimatedButton> favoritesButton;
    Handle<AnimatedButton> photoHuntButton;
    Handle<AnimatedButton> hospitalButton;
    Handle<AnimatedButton> setHospitalButton;
    Handle<AnimatedPanel> loadingPanel;
    Handle<SceneObject> interactionBlocker;
    Handle<AnimatedPanel> backgroundLoadingPanel;
    Handle<AnimatedPanel> loadFailedPanel;
    Handle<Button> retryButton;
    Handle<SceneObject> newLikesBadge;
    Handle<Text> newLikesText;
    Handle<SceneObject> newPhotoHuntIndicator;
    Handle<SceneObject> menuNewIndicator;

    // Not in Describe: Initialize takes it from menuContainer, and without a container it stays
    // empty and the menu never opens.
    Handle<RectTransform> menuRect;
    // Both start shown, so that the first hide takes effect.
    bool isShowingLoadOverlay = true;
    bool isShowingLoadBackground = true;
    bool isShowNavigationMenu = false;
    // A count, not a flag: the menu's dot is lit while it is above zero.
    int menuNewIndicatorVisible = 0;
};

WF_COMPONENT(PhoneUIView);

/// The page shown when a post could not be sent.
class PhoneConnectionFailedUIView : public View, public IPhoneConnectionFailedUI {
public:
    void Describe(Fields& f) override { f("retryButton", retryButton); }

    void Initialize() override {
        uiRef->Set(this);
        if (retryButton) Listen(retryButton->ClickSignal, this, [this] { retryEvent->Dispatch(); });
    }

    void PopoutAndDestroy() override {
        ViewHelper::RemoveViewComponent(*this);
        // This page has no panels to pop out, so it goes at once.
        Object().Destroy();
    }

private:
    void Dispose() override {
        // As with the frame, the ref is cleared only while it still points to this page.
        if (uiRef->Get() == this) uiRef->Set(nullptr);
    }

    Inject<Ref<IPhoneConnectionFailedUI>> uiRef{this, "uiRef"};
    Inject<RetryPhoneConnectionInputEvent> retryEvent{this, "retryEvent"};

    Handle<AnimatedButton> retryButton;
};

WF_COMPONENT(PhoneConnectionFailedUIView);

}  // namespace

// Gives code outside this unnamed namespace the same shortening that SetTitle applies, so both
// yield the same text.
std::string PhoneTitleShownFor(const std::string& title) {
    return ShortTitle(title);
}

}  // namespace wf
