#pragma once

#include <string>

#include "framework/core/command.h"
#include "framework/core/forward.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"
#include "phone/frame/phone_status.h"

namespace wf {

class IPhoneUI;
class LocalizationModel;
struct GameStateModel;

// The commands through which every state below the phone drives its frame. All act at once; those with a bool call
// the first operation of their pair for true and the second for false.

class SetPhoneTitleCommand : public CommandWith<std::string> {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};

    void Execute(const std::string& key) override;
};

class SetPhoneButtonsInteractableCommand : public CommandWith<bool> {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};

    void Execute(bool interactable) override;
};

class SetPhoneCloseButtonVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};

    void Execute(bool visible) override;
};

class SetPhoneLoadBackgroundVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};

    void Execute(bool visible) override;
};

class SetPhoneLoadOverlayVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};

    void Execute(bool visible) override;
};

class SetPhoneLoadFeedRetryButtonVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};

    void Execute(bool visible) override;
};

class SetSetHospitalButtonVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};

    void Execute(bool visible) override;
};

class ShowNavigationButtonsCommand : public CommandWith<bool, bool, bool> {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};

    void Execute(bool tabs, bool back, bool menu) override;
};

class SetPhoneStatusCurrentFeedCommand : public CommandWith<FeedType> {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void Execute(FeedType feed) override;
};

/// Makes the view stored under the path, in the current context, with the fonts of the current language, and puts it
/// into the phone's content area.
class InstantiateViewToPhoneContentCommand : public CommandWith<std::string> {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};
    Inject<IContext> context{this, "context"};

    void Execute(const std::string& resourcePath) override;
};

class AbortIfNicknameSetCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class AbortIfNicknameNotSetCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// A new empty post being made, and no feeds loading or loaded.
class ResetPhoneStatusCommand : public Command {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void Execute() override;
};

/// Frees the pictures of the unsent photo and of the World and personal feeds, and empties those feeds. The hospital
/// and favourites feeds keep theirs.
class CleanUpPhoneTexturesCommand : public Command {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void Execute() override;
};

}  // namespace wf
