/*
 * Places a quest item in its area, spawns and removes its visual, and turns taps and visibility
 * into signals. The view itself stays in the shared list while the visual, a child made from a
 * prefab, comes and goes with the inventory and the spawn condition. The visual handle therefore
 * decides whether taps, attention and the camera find anything. A key part adds a choice of dialog
 * by mission progress, and its visual a spinning animation; a separate actor gives an item without
 * any dialog.
 */
#include "guides/quests/quest_item_view.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/input/gestures.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/core/coroutine_helper.h"
#include "framework/helpers/condition.h"
#include "framework/helpers/renderer_visibility.h"
#include "gamedata/save/game_state_model.h"
#include "guides/quests/quest_missions.h"
#include "progression/missions/mission.h"

namespace wf {

WF_COMPONENT(QuestItemVisual);
WF_COMPONENT(QuestItemVisualPoster);
WF_COMPONENT(QuestItemVisualKey);
WF_COMPONENT(QuestItemView);
WF_COMPONENT(QuestItemKeyView);
WF_COMPONENT(GiveQuestItemActor);

namespace {

constexpr float kRiseHeight = 1.5f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kSpinSeconds = 2.f;
constexpr float kSpinDegrees = -720.f;
constexpr float kSpiralSpeed = 1.f;
constexpr float kSpiralFrequency = 15.f;
constexpr float kSettleSeconds = 0.3f;

}  // namespace

void QuestItemVisual::Describe(Fields& f) {
    f("visibility", visibility);
    f("lookAtLocation", lookAtLocation);
}

void QuestItemVisualKey::Describe(Fields& f) {
    QuestItemVisual::Describe(f);
    f("key", key);
    f("trailRenderer", trailRenderer);
}

void QuestItemVisualKey::GrabAttention() {
    // A second Spin during the first would take a position in mid-flight for the resting place and
    // leave the key there.
    if (isGrabbingAttention) return;
    isGrabbingAttention = true;
    StartRoutine(Spin());
}

Routine QuestItemVisualKey::Spin() {
    SceneObject& moving = Key();
    const Vec2 trailTime = trailRenderer ? trailRenderer->Lifetime() : Vec2(0);
    const Vec3 restPosition = moving.LocalPosition();

    Tween::LocalMove(&moving, Axis::Y, kRiseHeight, kRiseSeconds);
    co_await WaitForSeconds(kRiseSeconds);

    // A spiral about the way the key faces now, widening and then closing again, while it turns twice about itself.
    const Vec3 centre = moving.LocalPosition();
    const Vec3 axis = Normalized(moving.LocalRotation() * kForward);
    // The cross product with up shrinks to nothing as the axis nears the vertical, so right is
    // used instead once the axis is steeper than 0.9.
    const Vec3 across = Normalized(glm::cross(axis, std::abs(axis.y) > 0.9f ? kRight : kUp));
    const Vec3 along = glm::cross(axis, across);
    Tween::LocalRotateBy(&moving, Vec3(0, 0, kSpinDegrees), kSpinSeconds);
    Tween::Float(this, 0, kSpinSeconds, kSpinSeconds,
                 {this,
                  [&moving, centre, across, along](float elapsed) {
                      // Grows from 0 to 0.5 after one second and shrinks back to 0 after two, so
                      // the spiral starts and ends at the centre without a jump.
                      const float radius = kSpiralSpeed * std::min(elapsed, kSpinSeconds - elapsed) * 0.5f;
                      const float angle = elapsed * kSpiralFrequency;
                      moving.SetLocalPosition(centre + (across * std::cos(angle) + along * std::sin(angle)) * radius);
                  }})
        .SetEase(Ease::Linear);
    co_await WaitForSeconds(kSpinSeconds);

    Tween::LocalMove(&moving, restPosition, kSettleSeconds);
    // Has to run on both paths below, or the flag would stay set and the key would never grab
    // attention again.
    const auto settled = [this, trailTime] {
        if (trailRenderer) trailRenderer->SetLifetime(trailTime);
        isGrabbingAttention = false;
    };
    if (!trailRenderer) {
        co_await WaitForSeconds(kSettleSeconds);
        settled();
        co_return;
    }
    // Shortens the trail while the key settles. A lifetime of (0.4, 0.8) passes (0.4, 0.6) and
    // ends at (0.2, 0.2), the lower bound being capped by the upper; then the original pair is put
    // back.
    Tween::Float(
        this, trailTime.y, trailTime.y / 4, kSettleSeconds,
        {this, [this, trailTime](float time) { trailRenderer->SetLifetime(Vec2(std::min(trailTime.x, time), time)); }})
        .OnComplete({this, settled});
}

void QuestItemView::Describe(Fields& f) {
    f("Id", id);
    f("ParentAreaViewReference", parentAreaViewReference);
    f("blockType", blockType);
    f("visualPrefab", visualPrefab);
    f("questKey", questKey);
    f("questItemType", questItemType);
    f("spawnVisualCondition", spawnVisualCondition);
    f("additionalItemGiven", additionalItemGiven);
}

void QuestItemView::Initialize() {
    // Keeps a repeated Initialize from entering the item twice.
    if (!questItemRefs->Contains(this)) Join(questItemRefs, this);
    Listen(Gestures::Events().SimpleTap, this, &QuestItemView::OnSimpleTap);
    if (gameState->Get()->Inventory.HasQuestItem(questItemType)) return;
    // The views of a scene arrive one after another, so a spawn condition may not have its game state yet: it is asked
    // once the frame is over.
    if (!spawnVisualCondition) return Show();
    // Drops a first show that is still pending, so that only the latest one runs.
    firstShow.Stop();
    firstShow = CoroutineHelper::DelayFrame({this, [this] {
                                                 // Asked again, because the item may have been given
                                                 // during the delay.
                                                 if (!gameState->Get()->Inventory.HasQuestItem(questItemType)) Show();
                                             }});
}

// Doesn't look at the inventory, so callers check that first. A condition that fails holds back a
// new visual but doesn't remove one that is already there.
void QuestItemView::Show() {
    // Without a condition nothing holds it back.
    if (spawnVisualCondition && !spawnVisualCondition->Check()) return;
    SpawnVisual();
}

void QuestItemView::SpawnVisual() {
    if (visual) return;
    const Ptr<SceneObject> spawned = visualPrefab ? visualPrefab->Instantiate(&Object()) : nullptr;
    const Ptr<QuestItemVisual> made = spawned ? spawned->GetComponent<QuestItemVisual>() : nullptr;
    if (!made) {
        if (std::exchange(visualMissing, true)) return;
        Log::Error("{} shows nothing, as its visual '{}' is missing or has no QuestItemVisual.",
                   Object().HierarchyPath(), visualPrefab.Path());
        if (spawned) spawned->Destroy();
        return;
    }
    spawned->SetLocalPosition(Vec3(0));
    visual = made.Get();
    if (const Ptr<RendererVisibility> visibility = made->Visibility()) {
        visibility->OnVisibilityChanged.AddListener(this, [this](bool visible) { OnVisibilityChanged(visible); });
        // A visual already in view when the listener is added might bring no change to report, so
        // its entry is reported here.
        if (visibility->IsInView()) OnVisibilityChanged(true);
    }
}

void QuestItemView::Hide() {
    if (visual) visual->Destroy();
    // Cleared at once, so that a following Show spawns a new visual instead of finding the old
    // one.
    visual = nullptr;
}

void QuestItemView::GrabAttention() {
    if (visual) visual->GrabAttention();
}

Ptr<SceneObject> QuestItemView::GetLookAtLocation() const {
    return visual ? &visual->LookAtLocation() : nullptr;
}

bool QuestItemView::IsInArea(const IArea* area) const {
    // The search runs once and even a failed result is kept, so an item moved to another area
    // later still answers for the first. Without an area the answer is false, even for a null
    // argument.
    if (!areaLookedUp) {
        areaLookedUp = true;
        cachedArea = parentAreaViewReference.Find(Object(), false).Get();
    }
    return cachedArea && cachedArea.Get() == area;
}

void QuestItemView::OnSimpleTap(Gesture gesture) {
    const Ptr<SceneObject> picked = gesture.PickedObject.Get();
    // Only something below this object counts, which means the visual and its parts; a tap on the
    // object itself is ignored.
    if (!visual || !picked || picked.Get() == &Object() || !picked->IsWithin(Object())) return;
    questItemTappedEvent->Dispatch(Handle<IQuestItem>(this));
}

void QuestItemView::OnVisibilityChanged(bool visible) {
    // Leaving the view is not announced.
    if (visible) questItemEnteredViewEvent->Dispatch(Handle<IQuestItem>(this));
}

void QuestItemKeyView::Describe(Fields& f) {
    QuestItemView::Describe(f);
    f("lastItemKey", lastItemKey);
    f("missionIdentifier", missionIdentifier);
}

// Chooses the closing dialog when exactly one part is still missing, the one this dialog is about
// to give.
std::string QuestItemKeyView::QuestItemKey() {
    const Ptr<IMissions> missions = missionsRef->Live();
    const Ptr<IMission> mission = missions ? missions->GetMission(missionIdentifier) : nullptr;
    if (!mission || mission->Type() != MissionType::FINDITEM) return questKey;
    // The key mission asks all its parts as one goal; its progress tells how many are held.
    if (auto* quest = dynamic_cast<FindQuestItemMission*>(mission.Get())) {
        quest->AllSubMissionsCompleted();
        // With 3 parts, 2 held gives 2 + 1 = 3 and so the last key; 1 held gives the ordinary one.
        return quest->Count() > 0 && quest->Current() + 1 == quest->Count() ? lastItemKey : questKey;
    }
    // Other missions are counted by their completed parts. With no parts, 0 + 1 differs from 0 and
    // the ordinary key is used.
    int met = 0;
    for (int index = 0; index < mission->SubMissionCount(); ++index) met += mission->SubMissionCompleted(index) ? 1 : 0;
    return met + 1 == mission->SubMissionCount() ? lastItemKey : questKey;
}

void GiveQuestItemActor::Describe(Fields& f) {
    ActorView::Describe(f);
    f("itemToGive", itemToGive);
}

void GiveQuestItemActor::Act() {
    // Changes the inventory alone: nothing is added to QuestDialogStatus, so no pickup animation
    // follows from it.
    gameStateModel->Get()->Inventory.AddQuestItem(itemToGive);
}

}  // namespace wf
