/*
 * Answers whether the map has news, from the game state's lists of accessible and visited blocks,
 * and lets commands act on the answer. One command aborts a chain by it, and the other switches
 * the indicator on the map button.
 */
#include "world/map/map_commands.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "world/map/map_signals.h"
#include "world/map/map_ui.h"

namespace wf {

void BindMap(Context& root) {
    root.Bind<MapButtonClickedEvent>();
    root.Bind<Ref<IMapButtonUI>>();
}

namespace MapNews {

bool IsAccessible(const GameStateModel& gameState, std::string_view block) {
    // Only the argument is lower-cased and the match is exact, so an entry with a capital would
    // not be found.
    return std::ranges::find(gameState.AccessibleBlocks, Utf8::ToLower(block)) != gameState.AccessibleBlocks.end();
}

bool WasVisited(const GameStateModel& gameState, std::string_view block) {
    const std::string name = Utf8::ToLower(block);
    return std::ranges::any_of(gameState.VisitedBlocks, [&](const std::string& visited) {
        // A partial match is enough: a visited entry "park_2" makes "park" visited, but an entry
        // "park" does not make "park_2" visited.
        return Utf8::ToLower(visited).find(name) != std::string::npos;
    });
}

bool HasNewBlock(const GameStateModel& gameState) {
    // A map item that is itself new counts as news, whatever the blocks say.
    if (gameState.Inventory.HasNewItem(InventoryItem::Map)) return true;
    return std::ranges::any_of(gameState.AccessibleBlocks,
                               [&](const std::string& block) { return !WasVisited(gameState, block); });
}

}  // namespace MapNews

void AbortIfNewBlockAvailableCommand::Execute(CommandCondition condition) {
    if (MatchesTruth(condition, MapNews::HasNewBlock(*gameStateModelRef->Get()))) Abort();
}

void SetMapNewBlockIndicatorVisibleCommand::Execute(bool visible, bool instant) {
    if (const Ptr<IMapButtonUI> button = mapButtonUIRef->Live()) button->SetNewIndicatorVisible(visible, instant);
}

}  // namespace wf
