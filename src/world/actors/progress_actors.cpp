/*
 * Opens ways, blocks and items when an actor's key comes. Obstructed transitions and locked
 * entrances are states of scene objects, so their actors set them again at each startup, going by
 * HasActed. Accessible blocks and the inventory belong to the game state itself, so their actors
 * leave ProcessStartup empty and do their work only in Act.
 */
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "framework/helpers/list_helper.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/save_commands.h"
#include "world/actors/actor_view.h"
#include "world/areas/area.h"
#include "world/areas/area_view_reference.h"
#include "world/entrances/area_entrance.h"

// The actors that open up the game: ways, blocks and items.
namespace wf {
namespace {

WF_ENUM(TransitionDirection, Left, Right, Both);
WF_ENUM(ObstructionAction, AllowAccess, Obstruct);

class TransitionObstructionActorView : public ActorView {
    void Describe(Fields& f) override {
        ActorView::Describe(f);
        f("areaViewReference", areaViewReference);
        f("direction", direction);
        f("action", action);
    }

    void Awake() override {
        // Only a check for the log. Act looks the area up again, and does nothing if it is not
        // found.
        if (!areaViewReference.Find(Object(), false)) Log::Warning("{} Area Reference is null", Object().Name());
    }

    void ProcessStartup() override {
        // Calls Act directly, so the deed is repeated without raising the count. Before the first
        // act the area's sides are left as they are.
        if (HasActed()) Act();
    }

    void Act() override {
        const Ptr<IArea> area = areaViewReference.Find(Object(), false);
        if (!area) return;
        const bool isObstructed = action == ObstructionAction::Obstruct;
        // Each test rules out only the opposite side, so Left sets the left, Right sets the right,
        // and Both passes both tests.
        if (direction != TransitionDirection::Right) area->SetLeftTransitionObstructed(isObstructed);
        if (direction != TransitionDirection::Left) area->SetRightTransitionObstructed(isObstructed);
    }

    AreaViewReference areaViewReference;
    TransitionDirection direction = TransitionDirection::Left;
    ObstructionAction action = ObstructionAction::AllowAccess;
};

/// Keeps the entrance on its own object locked until it has acted.
class UnlockEntranceActorView : public ActorView {
    void OnLoaded() override { entrance = GetComponent<IAreaEntrance>(); }

    void ProcessStartup() override {
        // An entrance that was opened earlier is unlocked again here and never reaches the Lock
        // below.
        if (HasActed()) return Act();
        if (entrance) entrance->Lock();
    }

    void Act() override {
        if (entrance) entrance->Unlock();
    }

    Handle<IAreaEntrance> entrance;
};

class MakeBlocksAccessibleActor : public ActorView {
    void Describe(Fields& f) override {
        ActorView::Describe(f);
        f("blocksToMakeAccessible", blocksToMakeAccessible);
    }

    void ProcessStartup() override {}

    void Act() override {
        for (const std::string& block : blocksToMakeAccessible) {
            // Lower-casing comes first, so that names differing only in case, such as "North" and
            // "north", count as the same entry in the distinct add.
            ListHelper::AddDistinct(gameStateModelRef->Get()->AccessibleBlocks, Utf8::ToLower(block));
        }
    }

    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    std::vector<std::string> blocksToMakeAccessible;
};

/// Saves the game at once.
class UnlockItemActor : public ActorView {
    void Describe(Fields& f) override {
        ActorView::Describe(f);
        f("itemToUnlock", itemToUnlock);
    }

    void ProcessStartup() override {}

    void Act() override {
        Log::Info("Unlocking Item: {}", ToText(itemToUnlock));
        GameStateModel& gameState = *gameStateModelRef->Get();
        gameState.Inventory.UnlockItem(itemToUnlock);
        // Comes after the unlocking, so that the state handed over for saving holds the item.
        // OnTrigger has raised the act count by then as well.
        SaveGameState(gameState, *gameStateService, *loginModelRef->Get());
    }

    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<IGameStateService> gameStateService{this, "gameStateService"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    InventoryItem itemToUnlock = InventoryItem::Journal;
};

}  // namespace

WF_COMPONENT(TransitionObstructionActorView);
WF_COMPONENT(UnlockEntranceActorView);
WF_COMPONENT(MakeBlocksAccessibleActor);
WF_COMPONENT(UnlockItemActor);

}  // namespace wf
