/*
 * Wires the brand code dialog by listing the commands that each signal sets off. A tap starts the
 * portal check, whose outcome either puts a warning in the form or runs the unlocking sequence and
 * opens the popup. Back, cancel and the popup's OK all lead to the removal of the context.
 */
#include "online/branding/brand_code_context.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "online/branding/brand_code_commands.h"
#include "online/branding/brand_code_views.h"
#include "online/branding/branded_content.h"

// clang-format off
namespace wf {

void BrandCodeContext::SetBindings() {
    Context::SetBindings();
    Bind<CheckBrandCodeProcessStartedEvent>();
    Bind<CheckBrandCodeProcessFinishedEvent>();
    Bind<Ref<IBrandCodeUI>>();
    Bind<Ref<IBrandCodePopupUIView>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/BrandCodeUI", CanvasLayer::Overlay);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IBrandCodePopupUIView>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IBrandCodeUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<CancelBrandCodeTapEvent>();

    On<CheckBrandCodeTapEvent>()
        .Do<CheckBrandCodeCommand>();

    // The active codes are kept apart from the game state, so the loaded game may still lack the
    // pictures of a code that counts as active.
    On<BrandCodeAlreadyActiveEvent>()
        .Do<UnlockBrandedContentCommand>()
        .Do<SetBrandCodeWarningMessage>("already-active");

    On<CheckBrandCodeProcessFailedEvent>()
        .Do<SetBrandCodeWarningMessage>("unknown");

    On<BrandCodeInvalidEvent>()
        .Do<SetBrandCodeWarningMessage>("unknown");

    // The order matters: the code joins the game's list, the list becomes the active codes, the
    // active items are worked out from those, and only then is there something to unlock. The
    // popup has to exist before the preview can fill it.
    On<BrandCodeValidEvent>()
        .Do<RecordBrandCodeAnalyticCommand>()
        .Do<AddBrandCodeToGameStateCommand>()
        .Do<SetActiveBrandCodesFromGameStateCommand>()
        .Do<CheckForBrandedContentCommand>()
        .Do<UnlockBrandedContentCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/BrandContentPopupUI", CanvasLayer::Overlay)
        .Do<PreviewBrandContentInPopupCommand>();

    On<BrandCodePopupOkClickEvent>()
        .Remove();

    On<CancelBrandCodeTapEvent>()
        .Remove();
}

}  // namespace wf
