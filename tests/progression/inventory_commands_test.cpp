/*
 * Runs each inventory guard command in a chain of its own and checks whether the chain gets past
 * it. GoesOn declares the chain, enters the state that holds it, taps an app and then looks for
 * the closing signal, so the declaration must be set before the state is entered.
 */
#include "progression/inventory/inventory_commands.h"

#include "gamedata/game_data_test.h"
#include "gamedata/save/game_state_model.h"
#include "progression/inventory/inventory_signals.h"

namespace wf {
namespace {

using enum InventoryItem;

class Passed : public Signal<> {};

/// A state of the root that answers a tap on an app with one guard, then `Passed`.
using GuardState = DeclaredChainState<Answers<DeviceAppButtonClickedEvent>, Passed>;

class InventoryGuardTest : public GameDataTest {
public:
    InventoryGuardTest() {
        BindInventory(*root);
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        // Map and Missions are owned, Journal and Smartphone are not; the expectations below rest
        // on this.
        gameState().Inventory.UnlockItem(Map);
        gameState().Inventory.UnlockItem(Missions);
        gameState().Inventory.RemoveItemFromNewItems(Missions);
    }

    GameStateModel& gameState() { return *Holder<GameStateModel>().Get(); }

    /// Whether the chain goes on after a tap on the app.
    template <class T, class... Args>
    bool GoesOn(InventoryItem app, Args... arguments) {
        // Captures by value, because the static declaration outlasts this call and its arguments.
        GuardState::declare = [=](ICommandBinder response) {
            response.template Do<T>(arguments...).template Dispatch<Passed>();
        };
        root->SetContextState<GuardState>();
        const auto passed = static_cast<Context&>(*root->State()).Resolve<Passed>();
        root->Resolve<DeviceAppButtonClickedEvent>()->Dispatch(app);
        return passed->DispatchCount() > 0;
    }
};

TEST_F(InventoryGuardTest, GuardsStopAChainByWhatIsOwned) {
    // The guard goes by the item it was given, not by the tapped app: Journal is not owned, yet
    // the chain goes on because Map is.
    EXPECT_TRUE(GoesOn<AbortIfItemIsLockedCommand>(Journal, Map));
    EXPECT_FALSE(GoesOn<AbortIfItemIsLockedCommand>(Map, Journal));
    EXPECT_TRUE(GoesOn<AbortIfDeviceIsLockedCommand>(Journal));
    EXPECT_TRUE(GoesOn<AbortIfAppIsLockedCommand>(Missions));
    EXPECT_FALSE(GoesOn<AbortIfAppIsLockedCommand>(Smartphone));
    EXPECT_FALSE(GoesOn<AbortIfAppIsUnlockedCommand>(Missions));
    EXPECT_TRUE(GoesOn<AbortIfNotAppCommand>(Missions, Missions));
    EXPECT_FALSE(GoesOn<AbortIfNotAppCommand>(Smartphone, Missions));
    EXPECT_TRUE(GoesOn<AbortIfInventoryOpenedCommand>(Map));

    // The same call passed above, although Journal was not owned then either; only an empty
    // inventory stops it.
    gameState().Inventory = {};
    EXPECT_FALSE(GoesOn<AbortIfDeviceIsLockedCommand>(Journal));
}

}  // namespace
}  // namespace wf
