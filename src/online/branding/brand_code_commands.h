/*
 * Splits the handling of a brand code into small commands that signals can chain: check, record,
 * remember, unlock, preview and warn. Injection fills their dependencies under the quoted names,
 * while the code or sprite comes as a parameter of the signal that starts them. The commands hold
 * no references to one another; what one leaves for the next passes through the game state and
 * BrandedContentStatus.
 */
#pragma once

#include <memory>

#include "framework/core/command.h"
#include "framework/core/i_context.h"
#include "framework/ui/canvas_ui.h"
#include "online/branding/brand_code_signals.h"

namespace wf {

class BrandedContentStatus;
class IBrandCodePopupUIView;
class IBrandCodeUI;
class INoticeUI;
class LocalizationModel;
class Sprite;
class IUserService;
struct GameStateModel;
struct LoginModel;

/// The portal is not asked about a code that is active already.
class CheckBrandCodeCommand : public Command {
    Inject<IUserService> userService{this, "userService"};
    Inject<CheckBrandCodeProcessStartedEvent> startedEvent{this, "startedEvent"};
    Inject<CheckBrandCodeProcessFinishedEvent> finishedEvent{this, "finishedEvent"};
    Inject<CheckBrandCodeProcessFailedEvent> failedEvent{this, "failedEvent"};
    Inject<BrandCodeValidEvent> validEvent{this, "validEvent"};
    Inject<BrandCodeInvalidEvent> invalidEvent{this, "invalidEvent"};
    // Follows startedEvent with neither a finished nor a failed event between, so a listener that
    // waits for the check to end must count this as an end too.
    Inject<BrandCodeAlreadyActiveEvent> alreadyActiveEvent{this, "alreadyActiveEvent"};
    InjectParameter<std::string> code{this, "code"};

    void ExecuteOverTime() override;
    // When answered is false there is no verdict, and isValid is ignored.
    void OnAnswer(bool answered, bool isValid);
};

class RecordBrandCodeAnalyticCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    InjectParameter<std::string> code{this, "code"};

    void Execute() override;
};

// Has to run before SetActiveBrandCodesFromGameStateCommand, which copies the list that this one
// extends.
class AddBrandCodeToGameStateCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<std::string> code{this, "code"};

    void Execute() override;
};

/// Gives the player the stickers and stencils of the active items. It does not save.
class UnlockBrandedContentCommand : public Command {
    // Holds what the last CheckForBrandedContentCommand found; a code accepted since then brings
    // nothing until that has run again.
    Inject<BrandedContentStatus> brandedContentStatus{this, "brandedContentStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// Shows the brand's first sticker, if it has one.
class PreviewBrandContentInPopupCommand : public Command {
    Inject<BrandedContentStatus> brandedContentStatus{this, "brandedContentStatus"};
    // Must refer to a live popup whenever there is a sticker to show, as it is used without a
    // test.
    Inject<Ref<IBrandCodePopupUIView>> popupRef{this, "popupRef"};
    InjectParameter<std::string> code{this, "code"};

    void Execute() override;
};

// Passes on the ending of a text key, such as "unknown", which is chosen where the command is
// bound.
class SetBrandCodeWarningMessage : public CommandWith<std::string> {
    Inject<Ref<IBrandCodeUI>> brandCodeUIRef{this, "brandCodeUIRef"};

    void Execute(const std::string& message) override;
};

/// Answers a tap on a padlocked sticker or stencil with what brings it.
class SayWhatUnlocksShapeCommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<Ref<INoticeUI>> noticeUIRef{this, "noticeUIRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    InjectParameter<std::shared_ptr<Sprite>> sprite{this, "sprite"};

    void Execute() override;
};

}  // namespace wf
