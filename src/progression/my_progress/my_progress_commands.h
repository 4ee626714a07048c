#pragma once

#include "framework/core/command.h"

namespace wf {

class IPopupUIView;
class IUITutorialObject;
struct GameStateModel;
struct LocalizationModel;

/// The signals of the announcement.
void BindMyProgress(Context& root);

/// Goes on only when every interface tutorial is done, a title is new and the player has been downtown.
class AbortIfNoNewTitleCommand : public Command {
    Inject<Refs<IUITutorialObject>> tutorials{this, "tutorials"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// Fills the popup for the first new title. Without one it logs and sends `MyProgressRewardSkippedEvent`, so that
/// the player is never left before an empty popup.
class RewardNewTitleCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IPopupUIView>> popupRef{this, "popupRef"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};
    Inject<class MyProgressRewardSkippedEvent> skippedEvent{this, "skippedEvent"};

    void Execute() override;
};

/// Touches count only once the popup has fully appeared. A popup that is gone holds nothing.
class AbortIfMyProgressRewardIsPoppingInCommand : public Command {
    Inject<Ref<IPopupUIView>> popupRef{this, "popupRef"};

    void Execute() override;
};

}  // namespace wf
