#include "progression/inventory/inventory_context.h"

#include "analytics/analytics_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/inventory/inventory_signals.h"
#include "progression/xp/xp_bar.h"
#include "progression/xp/xp_bar_commands.h"
#include "world/map/map_commands.h"

// The item buttons are made before their badges are set.
// clang-format off
namespace wf {

void InventoryContext::SetBindings() {
    Context::SetBindings();

    On<ApplicationBackEvent>()
        .Dispatch<InventoryButtonClickedEvent>();

    On<EnterContextSignal>()
        .Do<RecordAnalyticsCommand>("Screen:Inventory:Opened")
        .Do<SetInventoryNewIndicatorVisibleCommand>(false, true);

    On<EnterContextSignal>()
        .Do<AbortIfItemIsLockedCommand>(InventoryItem::Journal)
        .Do<InstantiateInventoryItemCommand>("Views/UI/JournalButtonUI");

    On<EnterContextSignal>()
        .Do<AbortIfItemIsLockedCommand>(InventoryItem::Map)
        .Do<InstantiateInventoryItemCommand>("Views/UI/MapButtonUI");

    On<EnterContextSignal>()
        .Do<AbortIfNewBlockAvailableCommand>(CommandCondition::IsTrue)
        .Do<SetMapNewBlockIndicatorVisibleCommand>(false, true);

    On<EnterContextSignal>()
        .Do<AbortIfNewBlockAvailableCommand>(CommandCondition::IsFalse)
        .Do<SetMapNewBlockIndicatorVisibleCommand>(true, true);

    On<EnterContextSignal>()
        .Do<SetJournalNewIndicatorVisibleCommand>();

    On<EnterContextSignal>()
        .Do<SetXPBarNotifyLevelUpVisibleIfRequiredCommand>()
        .Do<ShowLevelUpRewardsReminderCommand>()
        .Dispatch<ShowXPBarEvent>();

    On<JournalButtonClickedEvent>()
        .Do<ToggleJournalButtonsCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IInventoryUI>>(UIDestroyMode::Popout);

    On<LeaveContextSignal>()
        .Dispatch<HideXPBarEvent>();
}

}  // namespace wf
// clang-format on
