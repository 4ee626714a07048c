/*
 * Carries out the steps of a quest dialog on the quest item in the current area. The commands
 * don't pass that item along: each one that needs it looks it up again, so it has to stay active
 * until it has been given. What was given is gathered in QuestDialogStatus, which is emptied at
 * the start, filled together with the inventory, and read at the end to show the pickups.
 */
#include "guides/quests/quest_commands.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "framework/core/i_context.h"
#include "gamedata/save/game_state_model.h"
#include "guides/dialog/dialog_status.h"
#include "guides/quests/quest_pickup_animation.h"
#include "world/areas/area_statuses.h"
#include "world/camera/camera_view.h"

namespace wf {

namespace {

constexpr float kFramedHeight = 2.5f;
constexpr float kDistanceFromCamera = 3.f;
// Waited before each item shown, not just before the first.
constexpr float kSpawnDelay = 1.f;
constexpr float kShownAfterwards = 2.f;

}  // namespace

// Null when there is no current area or nothing in it matches. Destroyed items are ruled out
// first, so the other questions are never put to them.
Ptr<IQuestItem> QuestItemInCurrentArea(const Refs<IQuestItem>& questItems, const BlockStatus& blockStatus) {
    const IArea* here = blockStatus.CurrentArea.Get();
    if (!here) return nullptr;
    return questItems.Find(
        [here](const IQuestItem& item) { return !item.IsDestroyed() && item.IsActive() && item.IsInArea(here); });
}

void UpdateQuestItemsCommand::Execute() {
    const InventoryModel& inventory = gameStateModelRef->Get()->Inventory;
    // A copy is walked: showing and hiding may bring views and take them away, and one taken away this frame is left.
    for (IQuestItem& item : *questItemRefs) {
        if (item.IsDestroyed()) continue;
        if (inventory.HasQuestItem(item.QuestItemType())) {
            item.Hide();
        } else {
            // Only an offer: the item's own spawn condition may still keep it from appearing.
            item.Show();
        }
    }
}

void GrabAttentionQuestItemInAreaCommand::Execute() {
    if (const Ptr<IQuestItem> item = QuestItemInCurrentArea(*questItemRefs, *blockStatus)) item->GrabAttention();
}

void LookAtQuestItemCommand::Execute() {
    const Ptr<IQuestItem> item = QuestItemInCurrentArea(*questItemRefs, *blockStatus);
    const Ptr<SceneObject> target = item ? item->GetLookAtLocation() : nullptr;
    const Ptr<ICamera> camera = cameraRef->Live();
    const Ptr<Camera> main = Camera::Main();
    // An item without a visual has no target, so it ends here as well, as does a missing camera.
    if (!target || !camera || !main) {
        Log::Error("Can't look at a quest item, as there is none in the current area.");
        return;
    }
    camera->LookAt(main->Object().Position(), *target, kFramedHeight);
}

void ResetQuestStatusCommand::Execute() {
    questDialogStatus->newlyPickedUpItems = {};
}

void SetDialogStatusToQuestItemQuestDialogCommand::Execute() {
    const Ptr<IQuestItem> item = QuestItemInCurrentArea(*questItemRefs, *blockStatus);
    if (!item) {
        Log::Error("Can't set dialog status to quest item as there is no quest item in current area.");
        return;
    }
    // Has to be asked before the item is given, since a key part chooses its dialog by how many
    // parts are held at this moment.
    dialogStatus->DialogKey = item->QuestItemKey();
}

void AddQuestItemToInventoryCommand::Execute() {
    const Ptr<IQuestItem> item = QuestItemInCurrentArea(*questItemRefs, *blockStatus);
    if (!item) {
        Log::Error("Can't give a quest item, as there is none in the current area.");
        return;
    }
    InventoryModel& inventory = gameStateModelRef->Get()->Inventory;
    // The inventory and the list for the pickup animation are changed together, so that what is
    // shown matches what was given.
    const auto give = [&](QuestItem given) {
        inventory.AddQuestItem(given);
        questDialogStatus->newlyPickedUpItems.push_back(given);
    };
    give(item->QuestItemType());
    if (item->AdditionalItemGiven() != QuestItem::None) give(item->AdditionalItemGiven());
}

void SpawnQuestAnimationIfNeededCommand::ExecuteOverTime() {
    // The list is passed by value, so the routine keeps its own copy across its waits, whatever
    // happens to the status meanwhile.
    StartRoutine(ShowAll(questDialogStatus->newlyPickedUpItems));
}

Routine SpawnQuestAnimationIfNeededCommand::ShowAll(std::vector<QuestItem> items) {
    const auto source = Resources::Load<Template>(kAnimationPath);
    // Starts past the end, meaning that nothing is shown. It moves only if the template loads and
    // an item has an animation: with three items of which the second is the first to have one, it
    // becomes 1, and the second and third are shown.
    size_t index = items.size();
    if (source) {
        // Asked of a sleeping copy, which wakes nothing and goes at the end of the frame.
        const Ptr<SceneObject> probe = source->InstantiateAsleep();
        const Ptr<QuestItemPickupAnimationView> probeView =
            probe ? probe->GetComponent<QuestItemPickupAnimationView>() : nullptr;
        for (size_t at = 0; probeView && at < items.size(); ++at) {
            if (probeView->HasAnimation(items[at])) {
                index = at;
                break;
            }
        }
        if (probe) probe->Destroy();
    } else if (!items.empty()) {
        Log::Error("Can't show the pickup of a quest item, as '{}' is missing.", kAnimationPath);
    }

    // Entered only when the search above found an item, which requires a loaded template, so
    // source is not null here.
    for (; index < items.size(); ++index) {
        co_await WaitForSeconds(kSpawnDelay);
        const Ptr<QuestItemPickupAnimationView> shown = context->InstantiateView<QuestItemPickupAnimationView>(*source);
        if (!shown) break;
        // A handle, because the view may be destroyed during the waits below; it then tests as
        // false and the loop moves on.
        const Handle<QuestItemPickupAnimationView> view = shown.Get();
        if (const Ptr<ICamera> camera = cameraRef->Live()) {
            view->Object().SetPosition(camera->ScreenToWorldPosition(Screen::Size() / 2.f, kDistanceFromCamera));
        }
        if (const Ptr<Camera> main = Camera::Main())
            view->Object().SetRotation(LookRotation(-main->Object().Forward()));

        bool completed = false;
        // Connected before Animate, so that a completion signalled at once is not missed.
        view->OnAnimationCompletedSignal.AddListener(this, [&completed] { completed = true; });
        view->Animate(items[index], gameStateModelRef->Get()->Inventory.QuestItems);
        while (!completed && view) co_await NextFrame();
        // The listener refers to the local flag, which ends with this pass of the loop, so it must
        // not outlive it.
        if (view) view->OnAnimationCompletedSignal.RemoveListeners(this);

        co_await WaitForSeconds(kShownAfterwards);
        if (view) view->Destroy();
    }
    // Every way out of the loop must lead here, as the chain stays held until the release. With
    // nothing to show, this is reached without waiting.
    Release();
}

}  // namespace wf
