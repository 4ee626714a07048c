/*
 * Plays the pre-roll logos of the active items and then signals that it is done. Entering the
 * context starts a single command, whose routine is spread over time by its waits. The active
 * items must have been worked out beforehand, because the routine reads them once, at its start.
 */
#include "online/branding/logo_preroll_context.h"

#include "engine/core/log.h"
#include "framework/ui/plain_ui_view.h"
#include "framework/ui/ui_commands.h"
#include "online/branding/branded_content.h"

namespace wf {
namespace {

constexpr float kLogoSeconds = 3;

class IPrerollLogoUIView : public virtual IUIView {};
class PrerollLogoUIView : public PlainUIView<IPrerollLogoUIView> {};

class InstantiateLogoPrerollIfNeededCommand : public Command {
    Inject<BrandedContentStatus> brandedContentStatus{this, "brandedContentStatus"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<IContext> context{this, "context"};
    Inject<LogoPrerollFinishedEvent> logoPrerollFinishedEvent{this, "logoPrerollFinishedEvent"};

    void ExecuteOverTime() override { StartRoutine(ShowLogos()); }

    Routine ShowLogos() {
        // This is a copy, so a refresh of the active items during a wait does not disturb the
        // loop.
        const auto items = brandedContentStatus->GetItemsOfType(ContentType::PREROLL);
        for (const auto& item : items) {
            const Handle<View> logo = ShowLogo(*item);
            // A logo that could not be made costs no time: with three items of which one fails,
            // the waits add up to 6 seconds, not 9.
            if (!logo) continue;
            co_await WaitForSeconds(kLogoSeconds);
            // Tested again because the view may have been destroyed by something else during the
            // wait.
            if (logo) logo->Destroy();
        }
        logoPrerollFinishedEvent->Dispatch();
        // The command has to stay alive until here, since the routine uses its injected members
        // after the waits.
        Release();
    }

    View* ShowLogo(const BrandedContentItem& item) {
        // Only the first path is shown; further ones are ignored.
        const std::string path = item.Content.empty() ? "" : item.Content.front();
        View* const logo = InstantiateViewToCanvasLayer(*context, *canvasUIRef->Live(), path, CanvasLayer::Window);
        if (!logo) Log::Error("A pre-roll of '{}' has no logo view and is skipped.", ToText(item.Identifier));
        return logo;
    }
};

}  // namespace

WF_COMPONENT(PrerollLogoUIView);

// clang-format off
void LogoPrerollContext::SetBindings() {
    Context::SetBindings();
    Bind<LogoPrerollFinishedEvent>();
    Bind<Ref<IPrerollLogoUIView>>();

    On<EnterContextSignal>()
        .Do<InstantiateLogoPrerollIfNeededCommand>();
}
// clang-format on

}  // namespace wf
