/*
 * Runs the title screen from entry to exit. On entry it puts up the title view and the privacy
 * popup, with the tap prompt and its button off. Accepting the popup turns them on, and a tap then
 * sends the exit event. The commands reach the views through refs that the views fill themselves,
 * so a view has to be created before a command that uses it.
 */
#include "shell/screens/title/title_screen_context.h"

#include "analytics/analytics_commands.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/helpers/list_helper.h"
#include "framework/ui/ui_commands.h"
#include "online/branding/branded_content.h"
#include "shell/screens/title/title_screen_ui.h"

namespace wf {
namespace {

// Showing the prompt also makes the continue button usable, so this command decides whether the
// player can go on.
class SetTapToContinueTextVisibleCommand : public CommandWith<bool> {
    Inject<Ref<ITitleScreenUI>> titleScreenUIRef{this, "titleScreenUIRef"};

    // The ref is used without a test, so the title view has to exist by now; the entry chain
    // creates it first.
    void Execute(bool visible) override { titleScreenUIRef->Live()->SetTapToContinueVisible(visible); }
};

class SetLoadingIndicatorVisibleCommand : public CommandWith<bool> {
    Inject<Ref<ITitleScreenUI>> titleScreenUIRef{this, "titleScreenUIRef"};

    void Execute(bool visible) override { titleScreenUIRef->Live()->SetLoadingIndicatorVisible(visible); }
};

/// With several partners, one is picked by chance.
class SetBrandedTitleSubLogoIfNeededCommand : public Command {
    Inject<BrandedContentStatus> brandedContentStatus{this, "brandedContentStatus"};
    Inject<Ref<ITitleScreenUI>> titleScreenUIRef{this, "titleScreenUIRef"};

    // Without a partner item, or with one that has no content, the view keeps the empty sub-logo
    // from its Initialize. The first content entry is taken as the path of the sprite.
    void Execute() override {
        const auto item = ListHelper::GetRandom(brandedContentStatus->GetItemsOfType(ContentType::TITLE));
        if (!item || item->Content.empty()) return;
        titleScreenUIRef->Live()->SetSubLogo(Resources::Load<Sprite>(item->Content.front()));
    }
};

}  // namespace

// clang-format off
void TitleScreenContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<ITitleScreenUI>>();
    Bind<Ref<IPrivacyPopupUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/TitleScreenUI", CanvasLayer::UI)
        .Do<SetBrandedTitleSubLogoIfNeededCommand>()
        .Do<SetLoadingIndicatorVisibleCommand>(false)
        .Do<SetTapToContinueTextVisibleCommand>(false);

    // The popup goes to the window layer in a chain of its own.
    On<EnterContextSignal>()
        .Do<RecordAnalyticsCommand>("Screen:TermsPopup:Entered")
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/PrivacyPopupUI", CanvasLayer::Window);

    On<AcceptPrivacyTapEvent>()
        .Do<SetAdvertiserTrackingEnabledCommand>(true)
        .Do<RecordAnalyticsCommand>("Screen:TermsPopup:Completed")
        .Do<SetTapToContinueTextVisibleCommand>(true)
        .Do<DestroyUIViewRefCommand<IPrivacyPopupUI>>(UIDestroyMode::Popout);

    On<TitleScreenContinueButtonTappedEvent>()
        .Dispatch<ExitTitleScreenEvent>();

    // The popup is still open only when something other than the player ends this state.
    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<ITitleScreenUI>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IPrivacyPopupUI>>(UIDestroyMode::Popout);
}
// clang-format on

}  // namespace wf
