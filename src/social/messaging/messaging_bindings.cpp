/*
 * Binds the widget's ref and the messaging signals on the root context, and ties the refresh
 * signal to its command, so sending that signal is enough to look for new messages.
 */
#include "social/messaging/messaging_bindings.h"

#include "framework/core/context.h"
#include "social/messaging/messaging_commands.h"
#include "social/messaging/messaging_signals.h"
#include "social/messaging/messaging_ui.h"

// clang-format off
namespace wf {

void BindMessaging(Context& root) {
    root.Bind<Ref<IMessagingWidget>>();
    root.Bind<RefreshMessagesEvent>();
    root.Bind<NewMessagesReceivedEvent>();
    root.Bind<MessageSenderOfflineEvent>();
    root.Bind<MessagingWidgetClickEvent>();

    root.On<RefreshMessagesEvent>()
        .Do<RefreshMessagesCommand>();
}

}  // namespace wf
// clang-format on
