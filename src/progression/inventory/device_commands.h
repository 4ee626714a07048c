#pragma once

#include "framework/core/command.h"
#include "framework/helpers/command_condition.h"
#include "gamedata/records/inventory_model.h"

// What the inventory does with the device's button and its app-locked popup. Each finishes at once, and does nothing
// while what it drives is not there.
namespace wf {

class IAppLockedPopupUI;
class IDeviceButtonUI;
class IJournalButtonUI;
struct GameStateModel;
struct LikeStatus;

/// The device's signals and its button's holder.
void BindDevice(Context& root);

/// Whether the app opens a screen of its own. The phone and the messages have none yet, so they show as locked and
/// explain themselves, owned or not: a tap never leads nowhere.
bool AppIsOpenable(const InventoryModel& inventory, InventoryItem app);

/// Opens the menu of apps, closing the journal's; or closes it.
class ToggleDeviceAppsCommand : public Command {
    Inject<Ref<IDeviceButtonUI>> deviceButtonUIRef{this, "deviceButtonUIRef"};
    Inject<Ref<IJournalButtonUI>> journalButtonUIRef{this, "journalButtonUIRef"};

    void Execute() override;
};

class SetDeviceAppsAvailableCommand : public Command {
    Inject<Ref<IDeviceButtonUI>> deviceButtonUIRef{this, "deviceButtonUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// The apps' marks, and the button's own badge when any of them is lit.
class SetDeviceNewLikesIndicatorVisibleCommand : public Command {
    Inject<Ref<IDeviceButtonUI>> deviceButtonUIRef{this, "deviceButtonUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<LikeStatus> likeStatus{this, "likeStatus"};

    void Execute() override;
};

class SetAppLockedPopupReasonCommand : public Command {
    Inject<Ref<IAppLockedPopupUI>> popupRef{this, "popupRef"};
    InjectParameter<InventoryItem> app{this, "app"};

    void Execute() override;
};

/// Goes on only for an app that is owned and yet opens nothing.
class AbortIfAppIsOpenableOrLockedCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<InventoryItem> app{this, "app"};

    void Execute() override;
};

bool HasMessagingNews(const GameStateModel& gameState);
/// The phone is owned and something in it is new: the phone itself, or favourites of the player's posts.
bool HasPhoneNews(const GameStateModel& gameState, const LikeStatus& likeStatus);

}  // namespace wf
