#pragma once

#include <type_traits>

#include "gamedata/records/actor_model.h"
#include "world/areas/actor.h"

namespace wf {

class TriggerEvent;

/// The base of all actors. Its object also carries an `ObjectId`, and lies below a block or the global actors, which is
/// how it gets its record.
class ActorView : public View, public IActor {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    std::string Id() const final;
    void SetActorModel(std::shared_ptr<ActorModel> model) final { actorModel = std::move(model); }
    void FindActor() override {}

    /// Over the whole game; 0 until the actor has its record.
    int ActCount() const { return actorModel ? actorModel->ActCount : 0; }

protected:
    /// The count has been raised already.
    virtual void Act() = 0;

    bool HasActed() const { return ActCount() > 0; }
    bool ActsOnlyOnce() const { return actOnlyOnce; }
    ActorModel& Record() const { return *actorModel; }
    void Trigger(const std::string& otherKey);

    /// The object that `actorObjectId` names, or else the actor's own; or that object's component T.
    template <class T>
    Ptr<T> FindActorObject() const {
        const Ptr<SceneObject> target = FindTarget();
        if constexpr (std::is_same_v<T, SceneObject>) {
            return target;
        } else {
            return target ? target->GetComponent<T>() : nullptr;
        }
    }

private:
    Ptr<SceneObject> FindTarget() const;
    void OnTrigger(const std::string& triggeredKey);

    Inject<TriggerEvent> triggerEvent{this, "triggerEvent"};

    std::string actorObjectId;
    bool actOnlyOnce = false;
    std::string key;

    std::shared_ptr<ActorModel> actorModel;
};

}  // namespace wf
