#pragma once

#include <string>

#include "framework/core/command.h"
#include "framework/helpers/command_condition.h"

// What the states do with the backpack, the slots and the journal button. Each finishes at once, and does nothing
// while the button it drives is not there.
namespace wf {

class ICanvasUI;
class IInventoryButtonUI;
class IInventoryUI;
class IJournalButtonUI;
struct GameStateModel;
struct LocalizationModel;

/// Builds an item's button into the next free slot; it belongs to the state that runs the chain. A path that holds no
/// view is logged, and the chain goes on.
class InstantiateInventoryItemCommand : public CommandWith<std::string> {
    Inject<IContext> context{this, "context"};
    Inject<Ref<IInventoryUI>> inventoryUIRef{this, "inventoryUIRef"};

    void Execute(const std::string& prefabPath) override;
};

class SetInventoryButtonEnabledCommand : public CommandWith<bool> {
    Inject<Ref<IInventoryButtonUI>> inventoryButtonRef{this, "inventoryButtonRef"};

    void Execute(bool enabled) override;
};

class SetInventoryButtonVisibleCommand : public CommandWith<bool, bool> {
    Inject<Ref<IInventoryButtonUI>> inventoryButtonRef{this, "inventoryButtonRef"};

    void Execute(bool visible, bool instant) override;
};

/// The backpack's news badge.
class SetInventoryNewIndicatorVisibleCommand : public CommandWith<bool, bool> {
    Inject<Ref<IInventoryButtonUI>> inventoryButtonRef{this, "inventoryButtonRef"};

    void Execute(bool visible, bool instant) override;
};

/// The open look, or the closed one.
class SetInventoryButtonOpenedCommand : public CommandWith<bool> {
    Inject<Ref<IInventoryButtonUI>> inventoryButtonRef{this, "inventoryButtonRef"};

    void Execute(bool opened) override;
};

/// Opens the journal at its contents.
class ToggleJournalButtonsCommand : public Command {
    Inject<Ref<IJournalButtonUI>> journalButtonUIRef{this, "journalButtonUIRef"};

    void Execute() override;
};

/// Acts only on `IsTrue` (there is mission news) and `IsFalse` (there is none). Nothing else lights the backpack.
class AbortIfNewItemInInventoryCommand : public CommandWith<CommandCondition> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute(CommandCondition condition) override;
};

/// The journal button's badges: its own for any journal news, the path page's for new titles and pictures.
class SetJournalNewIndicatorVisibleCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IJournalButtonUI>> journalButtonUIRef{this, "journalButtonUIRef"};

    void Execute() override;
};

/// Announces each mission once, by a note beside the backpack: a reward to claim before a new mission. The mark that
/// it was announced is set even when the note does not show, and is saved with the game.
class ShowInventoryNotificationCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IInventoryButtonUI>> inventoryButtonRef{this, "inventoryButtonRef"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};

    void Execute() override;
};

/// The news that these follow, as they stand now.
bool HasMissionNews(const GameStateModel& gameState);
bool HasJournalNews(const GameStateModel& gameState);

}  // namespace wf
