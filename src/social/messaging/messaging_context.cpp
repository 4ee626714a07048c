/*
 * Wires the messaging app together: each signal raised by the view or by a refresh is bound here
 * to the commands that answer it, run in the order written. Clicks come in as events, commands
 * read and change the game state, and the results go back to the screen through the bound
 * IMessagingUI reference. The reward popup runs as a child context on top of this one.
 */
#include "social/messaging/messaging_context.h"

#include "analytics/analytics_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_commands.h"
#include "gamedata/session/application_signals.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/rewards/reward_commands.h"
#include "progression/rewards/stencil_reward_context.h"
#include "progression/rewards/stencil_reward_signals.h"
#include "social/messaging/messaging_commands.h"
#include "social/messaging/messaging_signals.h"
#include "social/messaging/messaging_ui.h"

// clang-format off
namespace wf {

void MessagingContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<IMessagingUI>>();
    Bind<MessagingCloseButtonClickEvent>();
    Bind<ContactItemClickedEvent>();
    Bind<MessageItemReplyClickedEvent>();
    Bind<CollectMessageRewardClickedEvent>();
    Bind<ShowMessageRewardEvent>();

    // The view has to exist before SetMessageLogsToMessagingUICommand can hand it the list, and
    // the contacts are built from that list, so these steps cannot change places.
    On<EnterContextSignal>()
        .Do<HideMessageWidgetCommand>()
        .Do<RecordAnalyticsCommand>("Screen:Messaging:Opened")
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Messaging/MessagingUI", CanvasLayer::Window)
        .Do<ResetHasNewItemCommand>(InventoryItem::Messaging)
        .Do<SetMessageLogsToMessagingUICommand>()
        .Do<ShowMessagingContactsCommand>();

    On<NewMessagesReceivedEvent>()
        .Do<ShowNewMessagesCommand>()
        .Do<ShowMessageRewardsCommandIfRequired>()
        .Do<ShowMessageReplyOptionsCommand>();

    On<MessageSenderOfflineEvent>()
        .Do<ShowSenderOfflineNotificationCommand>();

    On<ContactItemClickedEvent>()
        .Do<ShowMessagesForSenderCommand>()
        .Do<ShowMessageRewardsCommandIfRequired>()
        .Do<ShowMessageReplyOptionsCommand>();

    // The reward status is emptied first, so that the popup shows this message's reward alone. The
    // reply options come last because a collected reward changes what the last message offers.
    On<CollectMessageRewardClickedEvent>()
        .Do<ResetRewardStatusCommand>()
        .Do<CollectMessageRewardIfAvailableCommand>()
        .Do<ShowMessageReplyOptionsCommand>();

    On<MessageItemReplyClickedEvent>()
        .Do<AddPlayerReplyMessageCommand>()
        .Do<ShowNewMessagesCommand>()
        .Dispatch<RefreshMessagesEvent>()
        .Do<SaveGameStateCommand>();

    // An answer, or what a refresh brought, is not lost when the game is left from here.
    On<ApplicationFocusEvent>()
        .Do<AbortIfApplicationFocusCommand>()
        .Do<SaveGameStateCommand>();

    On<ApplicationQuitEvent>()
        .Do<SaveGameStateCommand>();

    On<ShowMessageRewardEvent>()
        .AddContext<StencilRewardContext>();

    OnChild<StencilRewardContext, StencilRewardDoneEvent>()
        .Do<ResetRewardStatusCommand>();

    // While the reward popup is open as a child, the chain stops here and back does not close the
    // messaging app underneath it.
    On<ApplicationBackEvent>()
        .Do<AbortIfContextHasChildrenCommand>()
        .Dispatch<MessagingCloseButtonClickEvent>();

    On<LeaveContextSignal>()
        .Do<CloseKeyboardCommand>()
        .Do<DestroyUIViewRefCommand<IMessagingUI>>(UIDestroyMode::Popout);
}

}  // namespace wf
// clang-format on
