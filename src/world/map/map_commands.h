#pragma once

#include <string_view>

#include "framework/core/command.h"
#include "framework/helpers/command_condition.h"

namespace wf {

class IMapButtonUI;
struct GameStateModel;

/// The map's signals and the holder of its button, which the inventory fills.
void BindMap(Context& root);

/// Block news: the map is still new, or some accessible block has not been visited. Acts only on `IsTrue` (there is
/// news) and `IsFalse` (there is none).
class AbortIfNewBlockAvailableCommand : public CommandWith<CommandCondition> {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute(CommandCondition condition) override;
};

/// Nothing while the inventory shows no map button.
class SetMapNewBlockIndicatorVisibleCommand : public CommandWith<bool, bool> {
    Inject<Ref<IMapButtonUI>> mapButtonUIRef{this, "mapButtonUIRef"};

    void Execute(bool visible, bool instant) override;
};

// Blocks are named as the game state spells them; both lists of the game state hold lower-case names.
namespace MapNews {
/// Some entry of the accessible blocks is the name, lower-cased.
bool IsAccessible(const GameStateModel& gameState, std::string_view block);
/// Some entry of the visited blocks contains the name, lower-cased.
bool WasVisited(const GameStateModel& gameState, std::string_view block);
/// The map is still new, or an accessible block was never visited.
bool HasNewBlock(const GameStateModel& gameState);
}  // namespace MapNews

}  // namespace wf
