/*
 * Declares the view behind the pause menu, which stands between scene controls and injected
 * signals. Describe names the handles so that they can be filled from the scene, and Initialize
 * then starts the listening. Clicks leave through the Inject members, and new state comes in
 * through the IPauseUI overrides. The view keeps little state of its own: the switches hold what
 * is shown, and one flag tells login from logout.
 */
#pragma once

#include <vector>

#include "shell/screens/pause/pause_signals.h"
#include "shell/screens/pause/pause_ui.h"

namespace wf {

class AnimatedButton;
class AnimatedInfoButton;
class AnimatedPanel;
class AnimatedToggle;
class Graphic;

class PauseUIView : public View, public IPauseUI {
public:
    /// A button that opens a page in the browser.
    struct Link {
        Handle<AnimatedButton> Button;
        std::string Url;

        // Lets each entry of the links list be filled by field name, as the view itself is.
        void Describe(Fields& f);
    };

    void Describe(Fields& f) override;
    void Initialize() override;

    void EnableChangeNicknameButton(bool enable) override;
    void SetLastSyncTimeText(std::string text) override;
    void EnableCloudSync(bool enable) override;
    void SetStudyButtonText(std::string button, std::string code, bool interactable) override;
    void SetProfileInfo(bool loggedIn, bool offline, const UserProfile& profile) override;
    void SetHospital(const std::string& hospital) override;
    void SetLoginButtonText(bool loggedIn, std::string button, std::string info) override;
    void SetCloudSyncAvailable(bool loggedIn) override;
    void SetProcessingVisible(bool visible) override;
    void PopoutAndDestroy() override;

private:
    // Defined in the source file, so it can be used there alone.
    template <class T>
    void Relay(AnimatedButton& button, Inject<T>& signal);
    void ListenToControls();
    // Built anew at each call from the three handles. A new tab has to be added there to take part
    // in SelectTab and in the click listeners.
    std::vector<AnimatedToggle*> Tabs() const;
    void SelectTab(const AnimatedToggle* selected);
    void ShowSoundSwitches();
    void OnAccountClicked();
    void OnStatisticsClicked();
    void OnMusicClicked();
    void OnSFXClicked();

    // Set to this view in Initialize, which is how commands outside reach the menu.
    Inject<Ref<IPauseUI>> pauseUIRef{this, "pauseUIRef"};
    Inject<ContinueButtonClickedEvent> continueEvent{this, "continueEvent"};
    Inject<LoginButtonClickedEvent> loginEvent{this, "loginEvent"};
    Inject<LogoutButtonClickedEvent> logoutEvent{this, "logoutEvent"};
    Inject<ChangeNicknameClickedEvent> changeNicknameEvent{this, "changeNicknameEvent"};
    Inject<ChangeDOBClickedEvent> changeDOBEvent{this, "changeDOBEvent"};
    Inject<ChangeStudyCodeClickedEvent> changeStudyCodeEvent{this, "changeStudyCodeEvent"};
    Inject<ChangeHospitalClickedEvent> changeHospitalEvent{this, "changeHospitalEvent"};
    Inject<CheckBrandCodeButtonClickedEvent> brandCodeEvent{this, "brandCodeEvent"};
    Inject<ManualSyncClickedEvent> manualSyncEvent{this, "manualSyncEvent"};
    // Carries the state asked for, the reverse of what toggleCloud shows at the click.
    Inject<ToggleCloudSyncClickedEvent> toggleCloudSyncEvent{this, "toggleCloudSyncEvent"};
    Inject<ToggleSubmitUsageStatOnClickedEvent> statisticsOnEvent{this, "statisticsOnEvent"};
    Inject<ToggleSubmitUsageStatOffClickedEvent> statisticsOffEvent{this, "statisticsOffEvent"};

    /// What each tab shows while it is on is its page.
    Handle<AnimatedToggle> profileTabButton;
    Handle<AnimatedToggle> settingsTabButton;
    Handle<AnimatedToggle> audioTabButton;
    Handle<AnimatedButton> continueButton;
    // Switched off in Initialize and shown again through SetProcessingVisible.
    Handle<SceneObject> processingVisual;
    Handle<AnimatedInfoButton> changeHospitalButton;
    Handle<AnimatedInfoButton> changeNicknameButton;
    Handle<AnimatedInfoButton> changeStudyCodeButton;
    Handle<AnimatedInfoButton> changeDOBButton;
    Handle<AnimatedInfoButton> logoutButton;
    Handle<AnimatedInfoButton> syncButton;
    // The picture of the shared account button, tinted with one of the two colours below: the
    // logout colour for a logged-in player, the login colour for a guest.
    Handle<Graphic> logoutButtonImage;
    Color logoutButtonColor;
    Color loginButtonColor;
    Handle<AnimatedToggle> toggleStatistics;
    Handle<AnimatedToggle> toggleMusic;
    Handle<AnimatedToggle> toggleSFX;
    // Unlike the other switches, it does not move on its own click.
    Handle<AnimatedToggle> toggleCloud;
    Handle<AnimatedButton> brandCodeButton;
    std::vector<Link> links;
    Handle<AnimatedPanel> animatedPanel;

    // False until SetLoginButtonText is called, so a click before that counts as a logout.
    bool isLoginButton = false;
};

}  // namespace wf
