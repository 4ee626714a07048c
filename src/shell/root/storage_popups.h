#pragma once

#include "framework/core/signal.h"
#include "framework/core/view.h"
#include "framework/ui/ui_view.h"

namespace wf {

class IGameStateService;
class StorageTroubleEvent;
class UnreadableWallEvent;

/// Tells the player that their progress cannot be stored, why, and what mends it.
class IStorageTroublePopupUI : public virtual IUIView {};
class StorageTroubleOkClickedEvent : public Signal<> {};

/// Tells the player that a painted wall could not be read and has been put aside.
class IUnreadableWallPopupUI : public virtual IUIView {};
class UnreadableWallOkClickedEvent : public Signal<> {};

/// Tells the player that their save is there but cannot be opened, names it, and closes the game.
class IUnopenableSavePopupUI : public virtual IUIView {};
class UnopenableSaveQuitClickedEvent : public Signal<> {};

/// Turns what the storage met into signals, once for each piece of news. Writes happen inside chains, in components and
/// on other threads, so it asks once a frame.
class StorageWatchView : public View {
private:
    void Update() override;

    Inject<IGameStateService> gameStateService{this, "gameStateService"};
    Inject<StorageTroubleEvent> storageTroubleEvent{this, "storageTroubleEvent"};
    Inject<UnreadableWallEvent> unreadableWallEvent{this, "unreadableWallEvent"};
};

}  // namespace wf
