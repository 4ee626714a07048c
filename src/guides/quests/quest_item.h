#pragma once

#include <vector>

#include "framework/core/signal.h"
#include "gamedata/records/condition_types.h"
#include "gamedata/records/inventory_model.h"
#include "world/areas/area_bound_view.h"

namespace wf {

/// Something of a quest lying in an area: the poster, or a part of the key. Active while its visual is spawned. Every
/// quest item of the loaded scenes is in `Refs<IQuestItem>`.
class IQuestItem : public virtual IAreaBoundView {
public:
    /// The key of its dialog in the quest library.
    virtual std::string QuestItemKey() = 0;
    virtual QuestItem QuestItemType() const = 0;
    virtual bool IsActive() const = 0;
    virtual ConditionBlockType BlockType() const = 0;
    /// `None` when it gives only itself.
    virtual QuestItem AdditionalItemGiven() const = 0;
    virtual void GrabAttention() = 0;
    /// Spawns its visual while its spawn condition holds.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// What the camera looks at during its dialog; null without a visual.
    virtual Ptr<SceneObject> GetLookAtLocation() const = 0;
};

/// A simple tap on the item's visual.
class QuestItemTappedEvent : public Signal<Handle<IQuestItem>> {};
/// The item's visual came into the camera's view.
class QuestItemEnteredViewEvent : public Signal<Handle<IQuestItem>> {};

/// What one quest dialog gave, in the order given. Each quest dialog binds its own.
struct QuestDialogStatus {
    std::vector<QuestItem> newlyPickedUpItems;
};

}  // namespace wf
