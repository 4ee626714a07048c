#include "guides/dialog/guardian_commands.h"
#include "progression/inventory/inventory_commands.h"
#include "shell/idle/idle_context.h"
#include "social/messaging/messaging_commands.h"
#include "social/messaging/messaging_signals.h"
#include "tutorial/tutorial_commands.h"
#include "world/areas/area_commands.h"

// Each entry into exploring asks for the messages that are due, and the widget previews the first unseen one, unless
// something else has the player's attention: a cinematic, a way on that leads by itself, a guardian about to talk, a
// tutorial, or a guardian standing here.
// clang-format off
namespace wf {

void IdleContext::BindMessages() {
    On<NewMessagesReceivedEvent>()
        .Do<AbortIfItemIsLockedCommand>(InventoryItem::Messaging)
        .Do<AbortIfCurrentAreaIsCinematicCommand>()
        .Do<AbortIfAreaHasAutoTransistionCommand>()
        .Do<AbortIfAutoTalkToGuardianCommand>()
        .Do<AbortIfUITutorialStatusIsActiveCommand>()
        .Do<AbortIfGuardianInCurrentAreaCommand>()
        .Do<DisplayMessageWidgetCommand>();
}

}  // namespace wf
// clang-format on
