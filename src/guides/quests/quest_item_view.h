#pragma once

#include <string>

#include "engine/core/resources.h"
#include "engine/scene/template.h"
#include "guides/quests/quest_item.h"
#include "world/actors/actor_view.h"
#include "world/areas/area_view_reference.h"

namespace wf {

class Condition;
class IMissions;
class ParticleSystem;
class RendererVisibility;
struct GameStateModel;
struct Gesture;

/// The visible object under a quest item, made when the item is shown and destroyed when it is hidden.
class QuestItemVisual : public Component {
public:
    void Describe(Fields& f) override;

    Ptr<RendererVisibility> Visibility() const { return visibility.Get(); }
    /// Its own object when none is set.
    SceneObject& LookAtLocation() const { return lookAtLocation ? *lookAtLocation : Object(); }
    void Destroy() { Object().Destroy(); }
    virtual void GrabAttention() {}

private:
    Handle<RendererVisibility> visibility;
    Handle<SceneObject> lookAtLocation;
};

/// The poster, which stays still.
class QuestItemVisualPoster : public QuestItemVisual {};

/// A part of the key: seen, it rises, spirals and spins round once and settles back, its trail shortening as it lands.
class QuestItemVisualKey : public QuestItemVisual {
public:
    void Describe(Fields& f) override;
    void GrabAttention() override;

    bool IsGrabbingAttention() const { return isGrabbingAttention; }

private:
    Routine Spin();
    /// What moves: `key`, or else its own object.
    SceneObject& Key() const { return key ? *key : Object(); }

    Handle<SceneObject> key;
    Handle<ParticleSystem> trailRenderer;
    bool isGrabbingAttention = false;
};

/// A quest item placed in a block's scene. It spawns its visual while its kind is not yet held and its spawn condition
/// holds, and turns a tap on that visual into `QuestItemTappedEvent`.
class QuestItemView : public View, public IQuestItem {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    std::string QuestItemKey() override { return questKey; }
    QuestItem QuestItemType() const override { return questItemType; }
    bool IsActive() const override { return visual.Get() != nullptr; }
    ConditionBlockType BlockType() const override { return blockType; }
    QuestItem AdditionalItemGiven() const override { return additionalItemGiven; }
    void GrabAttention() override;
    void Show() override;
    void Hide() override;
    Ptr<SceneObject> GetLookAtLocation() const override;
    bool IsInArea(const IArea* area) const override;

    const std::string& Id() const { return id; }
    /// The settings as placed, for checking content.
    const std::string& QuestKey() const { return questKey; }
    const AreaViewReference& ParentAreaViewReference() const { return parentAreaViewReference; }
    const Asset<Template>& VisualPrefab() const { return visualPrefab; }

protected:
    std::string questKey;

private:
    void SpawnVisual();
    void OnSimpleTap(Gesture gesture);
    void OnVisibilityChanged(bool visible);

    Inject<QuestItemEnteredViewEvent> questItemEnteredViewEvent{this, "questItemEnteredViewEvent"};
    Inject<QuestItemTappedEvent> questItemTappedEvent{this, "questItemTappedEvent"};
    Inject<Refs<IQuestItem>> questItemRefs{this, "questItemRefs"};
    Inject<Ref<GameStateModel>> gameState{this, "gameState"};

    std::string id;
    AreaViewReference parentAreaViewReference;
    ConditionBlockType blockType = ConditionBlockType::Any;
    Asset<Template> visualPrefab;
    QuestItem questItemType = QuestItem::Community_Poster;
    Handle<Condition> spawnVisualCondition;
    QuestItem additionalItemGiven = QuestItem::None;

    mutable bool areaLookedUp = false;
    mutable Handle<IArea> cachedArea;
    Handle<QuestItemVisual> visual;
    /// Said once.
    bool visualMissing = false;
    RoutineHandle firstShow;
};

/// A part of the key, which says its last words when it is the one part still missing from its mission.
class QuestItemKeyView : public QuestItemView {
public:
    void Describe(Fields& f) override;
    std::string QuestItemKey() override;

    const std::string& LastItemKey() const { return lastItemKey; }

private:
    Inject<Ref<IMissions>> missionsRef{this, "missionsRef"};

    std::string lastItemKey;
    std::string missionIdentifier;
};

/// Gives a quest item when its trigger fires. Nothing is given again after a load.
class GiveQuestItemActor : public ActorView {
public:
    void Describe(Fields& f) override;

private:
    /// Nothing lasts to be replayed: the items are in the save.
    void ProcessStartup() override {}
    void Act() override;

    Inject<Ref<GameStateModel>> gameStateModel{this, "gameStateModel"};

    QuestItem itemToGive = QuestItem::Community_Poster;
};

}  // namespace wf
