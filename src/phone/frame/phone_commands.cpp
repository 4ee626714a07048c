/*
 * Carries out the small steps from which the phone's states are put together. Commands that drive
 * the frame look it up when they run and do nothing if it is gone; those with an on and an off
 * operation share Switch. Others change the PhoneStatus of the current visit directly and need no
 * frame. The two nickname guards read the saved game and call Abort when their condition holds.
 */
#include "phone/frame/phone_commands.h"

#include <algorithm>

#include "framework/ui/ui_commands.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "phone/frame/phone_ui.h"

namespace wf {
namespace {

/// The phone's on and off operations come in pairs; a phone that is gone is left alone.
void Switch(const Ref<IPhoneUI>& phoneUIRef, bool on, void (IPhoneUI::*turnOn)(), void (IPhoneUI::*turnOff)()) {
    // The operation is picked first and then called on the live phone, so both of a pair must take
    // no arguments and return nothing.
    if (const auto phone = phoneUIRef.Live()) (*phone.*(on ? turnOn : turnOff))();
}

}  // namespace

void SetPhoneTitleCommand::Execute(const std::string& key) {
    if (const auto phone = phoneUIRef->Live()) phone->SetTitle(localizationRef->Get()->GetText(key));
}

void SetPhoneButtonsInteractableCommand::Execute(bool interactable) {
    Switch(*phoneUIRef, interactable, &IPhoneUI::EnableButtons, &IPhoneUI::DisableButtons);
}

void SetPhoneCloseButtonVisibleCommand::Execute(bool visible) {
    Switch(*phoneUIRef, visible, &IPhoneUI::ShowCloseButton, &IPhoneUI::HideCloseButton);
}

void SetPhoneLoadBackgroundVisibleCommand::Execute(bool visible) {
    Switch(*phoneUIRef, visible, &IPhoneUI::ShowBackgroundLoadingOverlay, &IPhoneUI::HideBackgroundLoadingOverlay);
}

void SetPhoneLoadOverlayVisibleCommand::Execute(bool visible) {
    Switch(*phoneUIRef, visible, &IPhoneUI::ShowLoadingOverlay, &IPhoneUI::HideLoadingOverlay);
}

void SetPhoneLoadFeedRetryButtonVisibleCommand::Execute(bool visible) {
    Switch(*phoneUIRef, visible, &IPhoneUI::ShowLoadFeedRetryButton, &IPhoneUI::HideLoadFeedRetryButton);
}

void SetSetHospitalButtonVisibleCommand::Execute(bool visible) {
    if (const auto phone = phoneUIRef->Live()) phone->SetHospitalButtonVisible(visible);
}

void ShowNavigationButtonsCommand::Execute(bool tabs, bool back, bool menu) {
    if (const auto phone = phoneUIRef->Live()) phone->ShowNavigationButtons(tabs, back, menu);
}

void SetPhoneStatusCurrentFeedCommand::Execute(FeedType feed) {
    phoneStatus->CurrentFeed = feed;
}

void InstantiateViewToPhoneContentCommand::Execute(const std::string& resourcePath) {
    const auto phone = phoneUIRef->Live();
    // Checked before the view is made, as there would be no content area to put it in.
    if (!phone) return;
    if (const Ptr<View> view = InstantiateUIView(*context, resourcePath, nullptr)) phone->SetContent(view->Object());
}

void AbortIfNicknameSetCommand::Execute() {
    // This guard tests for exactly 1 and its counterpart for exactly 0, so any other value passes
    // both.
    if (gameStateRef->Get()->NicknameSet == 1) Abort();
}

void AbortIfNicknameNotSetCommand::Execute() {
    if (gameStateRef->Get()->NicknameSet == 0) Abort();
}

void ResetPhoneStatusCommand::Execute() {
    // The current feed and the four post lists are left alone; only the post being made and the
    // loading records start afresh.
    phoneStatus->PostBeingMade = std::make_shared<PhotoPostModel>();
    phoneStatus->LoadedFeeds.clear();
    phoneStatus->LoadingFeeds.clear();
}

void CleanUpPhoneTexturesCommand::Execute() {
    // The posts may still be held by a request that has not answered; dropping the picture is what frees it.
    if (phoneStatus->PostBeingMade && phoneStatus->PostBeingMade->PhotoTexture) {
        phoneStatus->PostBeingMade->PhotoTexture.reset();
        phoneStatus->PostBeingMade.reset();
    }
    // The loop goes over pointers so that the status's own lists are emptied, not copies of them.
    for (PhotoPosts* feed : {&phoneStatus->Feed, &phoneStatus->PersonalFeed}) {
        for (const auto& post : *feed)
            if (post) post->PhotoTexture.reset();
        feed->clear();
    }
}

}  // namespace wf
