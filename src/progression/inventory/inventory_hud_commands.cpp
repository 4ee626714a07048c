/*
 * Works out whether the missions and the journal hold news, and passes this and other wishes on to
 * the backpack and journal buttons. The commands look up the live view on each run, while the news
 * predicates compute from the game state each time and change nothing. Announcing missions is the
 * step that also writes: it marks them in the game state as notified.
 */
#include "progression/inventory/inventory_hud_commands.h"

#include <algorithm>

#include "framework/ui/ui_commands.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "progression/inventory/inventory_signals.h"
#include "progression/inventory/journal_button.h"

namespace wf {

// Ownership comes first, so without the Missions item there is never news. An active mission
// counts when it is unseen or when its reward is waiting, so a seen one with RewardAvailable still
// lights the mark; an inactive one counts for nothing.
bool HasMissionNews(const GameStateModel& gameState) {
    const InventoryModel& inventory = gameState.Inventory;
    if (!inventory.HasItem(InventoryItem::Missions)) return false;
    if (inventory.HasNewItem(InventoryItem::Missions)) return true;
    return std::ranges::any_of(gameState.Missions, [](const std::shared_ptr<MissionModel>& mission) {
        return mission && mission->IsActive && (!mission->IsSeen || mission->RewardAvailable);
    });
}

namespace {

bool HasNewPage(const GameStateModel& gameState) {
    return std::ranges::any_of(gameState.Journal.Pages, [](const JournalModel::Page& page) { return page->IsNew(); });
}

bool HasNewPathItems(const GameStateModel& gameState) {
    return !gameState.NewPlayerTitles.empty() || !gameState.NewProfilePictures.empty();
}

}  // namespace

bool HasJournalNews(const GameStateModel& gameState) {
    return gameState.Inventory.HasItem(InventoryItem::Journal) && (HasNewPage(gameState) || HasNewPathItems(gameState));
}

void InstantiateInventoryItemCommand::Execute(const std::string& prefabPath) {
    const auto view = InstantiateUIView(*context, prefabPath);
    if (!view) return;
    // Without a live inventory view the built button is not put into a slot and stays where it was
    // instantiated.
    if (const auto inventory = inventoryUIRef->Live()) inventory->AddItem(view->Object());
}

void SetInventoryButtonEnabledCommand::Execute(bool enabled) {
    if (const auto button = inventoryButtonRef->Live()) button->SetEnabled(enabled);
}

void SetInventoryButtonVisibleCommand::Execute(bool visible, bool instant) {
    if (const auto button = inventoryButtonRef->Live()) button->SetVisible(visible, instant);
}

void SetInventoryNewIndicatorVisibleCommand::Execute(bool visible, bool instant) {
    if (const auto button = inventoryButtonRef->Live()) button->SetNewIndicatorVisible(visible, instant);
}

void SetInventoryButtonOpenedCommand::Execute(bool opened) {
    const auto button = inventoryButtonRef->Live();
    if (!button) return;
    if (opened) {
        button->OpenBackpack();
    } else {
        button->CloseBackpack();
    }
}

void ToggleJournalButtonsCommand::Execute() {
    if (const auto button = journalButtonUIRef->Live()) button->OpenJournal();
}

void AbortIfNewItemInInventoryCommand::Execute(CommandCondition condition) {
    const auto gameState = gameStateRef->Get();
    // A missing game state counts as no news, so with IsFalse the chain aborts and with IsTrue it
    // goes on.
    if (MatchesTruth(condition, gameState && HasMissionNews(*gameState))) Abort();
}

void SetJournalNewIndicatorVisibleCommand::Execute() {
    const auto gameState = gameStateRef->Get();
    const auto button = journalButtonUIRef->Live();
    if (!gameState || !button) return;
    // The button's own badge also needs the journal to be owned; the two marks below follow the
    // titles, pictures and pages alone.
    button->SetNewIndicatorVisible(HasJournalNews(*gameState), true);
    button->SetNewIndicatorPathVisible(HasNewPathItems(*gameState));
    button->SetNewIndicatorTOCVisible(HasNewPage(*gameState));
}

void ShowInventoryNotificationCommand::Execute() {
    const auto gameState = gameStateRef->Get();
    const auto button = inventoryButtonRef->Live();
    if (!gameState || !button) return;
    bool anyUnseen = false;
    bool anyClaimable = false;
    if (gameState->Inventory.HasItem(InventoryItem::Missions)) {
        for (const std::shared_ptr<MissionModel>& mission : gameState->Missions) {
            if (!mission || mission->IsNotifyGiven) continue;
            anyUnseen = anyUnseen || !mission->IsSeen;
            anyClaimable = anyClaimable || mission->RewardAvailable;
            mission->IsNotifyGiven = true;
        }
    }
    // One note covers the whole batch: with one mission unseen and another claimable, both are
    // already marked as notified and the claim text wins.
    const char* key = anyClaimable ? "claim-mission-notification" : anyUnseen ? "new-mission-notification" : nullptr;
    const auto loc = localizationRef->Get();
    if (!key || !loc) return;
    const std::string text = loc->GetText(key);
    if (!text.empty()) button->ShowNotification(text);
}

}  // namespace wf
