/*
 * Turns the pause menu's clicks into signals and shows the state that is pushed in through
 * IPauseUI. Initialize puts the view into its ref, hooks up the controls, reads the sound and
 * statistics switches from their sources and opens a tab; account, profile and sync data come
 * through the setters. The sound, statistics and tab controls redraw themselves at once, while the
 * cloud switch moves when EnableCloudSync is called. One flag outside the class outlives the view
 * and tells the next menu which tab to open.
 */
#include "shell/screens/pause/pause_ui_view.h"

#include "analytics/analytics_service_sender.h"
#include "engine/core/utf8.h"
#include "engine/platform/device.h"
#include "engine/ui/graphic.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/session/login_model.h"
#include "gamedata/session/session_info.h"
#include "world/audio/audio_view.h"

namespace wf {
namespace {

constexpr size_t kLongestHospitalName = 50;

// The nickname, birthday and study-code forms replace the menu, which is made anew when they end. The player who left
// from the profile tab comes back to it, not to the settings.
bool reopenOnProfile = false;

// The emptiness test has to come first, since the text is moved away on the next line.
void ShowInfo(AnimatedInfoButton& button, std::string info) {
    button.SetInfoVisible(!info.empty());
    button.SetInfo(std::move(info));
}

// The day alone decides whether there is a date: without it the text is empty, and ShowInfo then
// hides the info. Day "7", month "3" and year "1950" give "7/3/1950".
std::string DateOfBirth(const UserProfile& profile) {
    if (profile.BirthDay.value_or("").empty()) return "";
    return *profile.BirthDay + "/" + profile.BirthMonth.value_or("") + "/" + profile.BirthYear.value_or("");
}

}  // namespace

WF_COMPONENT(PauseUIView);

void PauseUIView::Link::Describe(Fields& f) {
    f("button", Button);
    f("url", Url);
}

void PauseUIView::Describe(Fields& f) {
    f("profileTabButton", profileTabButton);
    f("settingsTabButton", settingsTabButton);
    f("audioTabButton", audioTabButton);
    f("continueButton", continueButton);
    f("processingVisual", processingVisual);
    f("changeHospitalButton", changeHospitalButton);
    f("changeNicknameButton", changeNicknameButton);
    f("changeStudyCodeButton", changeStudyCodeButton);
    f("changeDOBButton", changeDOBButton);
    f("logoutButton", logoutButton);
    f("syncButton", syncButton);
    f("logoutButtonImage", logoutButtonImage);
    f("logoutButtonColor", logoutButtonColor);
    f("loginButtonColor", loginButtonColor);
    f("toggleStatistics", toggleStatistics);
    f("toggleMusic", toggleMusic);
    f("toggleSFX", toggleSFX);
    f("toggleCloud", toggleCloud);
    f("brandCodeButton", brandCodeButton);
    f("links", links);
    f("animatedPanel", animatedPanel);
}

void PauseUIView::Initialize() {
    pauseUIRef->Set(this);
    SetProcessingVisible(false);
    // No hospital is known yet, so the info stays hidden until SetHospital brings a name.
    changeHospitalButton->SetInfoVisible(false);
    ListenToControls();
    ShowSoundSwitches();
    toggleStatistics->SetToggle(SessionInfo::SubmitUsageStats());
    // The flag serves one opening. It is cleared right after use, so a later menu that was not
    // left through a form starts on the settings.
    SelectTab(reopenOnProfile ? profileTabButton : settingsTabButton);
    reopenOnProfile = false;
}

// The listener keeps a reference to the signal, not a copy, so pass a member of this view and
// never a local.
template <class T>
void PauseUIView::Relay(AnimatedButton& button, Inject<T>& signal) {
    Listen(button.ClickSignal, this, [&signal] { signal->Dispatch(); });
}

void PauseUIView::ListenToControls() {
    Relay(*continueButton, continueEvent);
    // These buttons get a second listener besides their relay. The flag has to be set by the time
    // the next menu runs Initialize.
    for (AnimatedInfoButton* form : {changeNicknameButton, changeDOBButton, changeStudyCodeButton})
        Listen(form->ClickSignal, this, [] { reopenOnProfile = true; });
    Relay(*changeNicknameButton, changeNicknameEvent);
    Relay(*changeDOBButton, changeDOBEvent);
    Relay(*changeStudyCodeButton, changeStudyCodeEvent);
    Relay(*changeHospitalButton, changeHospitalEvent);
    Relay(*brandCodeButton, brandCodeEvent);
    Relay(*syncButton, manualSyncEvent);
    Listen(logoutButton->ClickSignal, this, &PauseUIView::OnAccountClicked);
    // Sends the opposite of what is shown and leaves the switch alone. With the switch on, false
    // goes out, and the switch turns off when EnableCloudSync(false) comes back.
    Listen(toggleCloud->ClickSignal, this, [this] { toggleCloudSyncEvent->Dispatch(!toggleCloud->IsOn()); });

    // These change nothing but the menu's own switches and pages, so they answer at once.
    Listen(toggleStatistics->InstantClickSignal, this, &PauseUIView::OnStatisticsClicked);
    Listen(toggleMusic->InstantClickSignal, this, &PauseUIView::OnMusicClicked);
    Listen(toggleSFX->InstantClickSignal, this, &PauseUIView::OnSFXClicked);
    for (AnimatedToggle* tab : Tabs()) Listen(tab->InstantClickSignal, this, [this, tab] { SelectTab(tab); });

    // The address is copied into the listener, which therefore does not depend on the links list
    // staying unchanged.
    for (const Link& link : links) Listen(link.Button->ClickSignal, this, [url = link.Url] { Device::OpenUrl(url); });
}

std::vector<AnimatedToggle*> PauseUIView::Tabs() const {
    return {profileTabButton, settingsTabButton, audioTabButton};
}

// Turns one tab on and the others off. The open tab takes no clicks, so a second tap on it does
// nothing. Pass one of Tabs(); with another pointer, no tab would be on.
void PauseUIView::SelectTab(const AnimatedToggle* selected) {
    for (AnimatedToggle* tab : Tabs()) {
        tab->SetToggle(tab == selected);
        tab->SetInteractable(tab != selected);
    }
}

// The switches show sound on, while the audio view keeps sound muted, hence the negation. Reading
// the state back after each click keeps the switches true to the audio view.
void PauseUIView::ShowSoundSwitches() {
    toggleMusic->SetToggle(!AudioView::Instance()->IsMusicMuted());
    toggleSFX->SetToggle(!AudioView::Instance()->IsSFXMuted());
}

void PauseUIView::OnAccountClicked() {
    isLoginButton ? loginEvent->Dispatch() : logoutEvent->Dispatch();
}

// The new state is worked out before the switch moves, then used three times. From on, submit is
// false: the switch goes off, "Off" is recorded and the off signal is sent.
void PauseUIView::OnStatisticsClicked() {
    const bool submit = !toggleStatistics->IsOn();
    toggleStatistics->SetToggle(submit);
    AnalyticsServiceSender::SendDesignEvent({"Screen", "Pause", "SubmitUsageStats", submit ? "On" : "Off"});
    submit ? statisticsOnEvent->Dispatch() : statisticsOffEvent->Dispatch();
}

void PauseUIView::OnMusicClicked() {
    AudioView::Instance()->ToggleMusic();
    ShowSoundSwitches();
}

void PauseUIView::OnSFXClicked() {
    AudioView::Instance()->ToggleSFX();
    ShowSoundSwitches();
}

void PauseUIView::EnableChangeNicknameButton(bool enable) {
    changeNicknameButton->SetInteractable(enable);
    changeNicknameButton->Object().SetActive(enable);
}

void PauseUIView::SetLastSyncTimeText(std::string text) {
    ShowInfo(*syncButton, std::move(text));
}

// Manual sync follows the switch: with cloud sync off, its button cannot be pressed.
void PauseUIView::EnableCloudSync(bool enable) {
    toggleCloud->SetToggle(enable);
    syncButton->SetInteractable(enable);
}

void PauseUIView::SetStudyButtonText(std::string button, std::string code, bool interactable) {
    changeStudyCodeButton->SetButtonText(std::move(button));
    ShowInfo(*changeStudyCodeButton, std::move(code));
    changeStudyCodeButton->SetInteractable(interactable);
}

// Initialize may have opened the profile tab before the login state was known. If that tab must
// now be hidden, the settings open instead, so the player is not left on a page without a tab. The
// date of birth is blank for a guest.
void PauseUIView::SetProfileInfo(bool loggedIn, bool offline, const UserProfile& profile) {
    const bool profileShown = loggedIn && !offline;
    profileTabButton->Object().SetActive(profileShown);
    if (!profileShown && profileTabButton->IsOn()) SelectTab(settingsTabButton);
    ShowInfo(*changeNicknameButton, profile.Nickname.value_or(""));
    ShowInfo(*changeDOBButton, loggedIn ? DateOfBirth(profile) : "");
}

// The cut is made by a UTF-8 helper, so a character is not split. A name that fits is shown
// unchanged; a longer one gets three dots on top of the limit.
void PauseUIView::SetHospital(const std::string& hospital) {
    const std::string shown(Utf8::Prefix(hospital, kLongestHospitalName));
    ShowInfo(*changeHospitalButton, shown == hospital ? hospital : shown + "...");
}

// One button serves both login and logout. The flag set here decides which signal OnAccountClicked
// sends, so label, colour and action change together.
void PauseUIView::SetLoginButtonText(bool loggedIn, std::string button, std::string info) {
    isLoginButton = !loggedIn;
    logoutButtonImage->SetColor(loggedIn ? logoutButtonColor : loginButtonColor);
    logoutButton->SetButtonText(std::move(button));
    ShowInfo(*logoutButton, std::move(info));
}

// Can turn the switch off but not on: a logged-in player keeps the state shown before. Call it
// after EnableCloudSync, because a later EnableCloudSync(true) would turn the switch on for a
// guest too.
void PauseUIView::SetCloudSyncAvailable(bool loggedIn) {
    EnableCloudSync(loggedIn && toggleCloud->IsOn());
}

void PauseUIView::SetProcessingVisible(bool visible) {
    processingVisual->SetActive(visible);
}

void PauseUIView::PopoutAndDestroy() {
    animatedPanel->PopOut(true);
    ViewHelper::RemoveViewComponent(*this);
}

}  // namespace wf
