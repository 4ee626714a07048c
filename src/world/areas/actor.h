#pragma once

#include <memory>
#include <string>

#include "framework/core/view.h"

namespace wf {

class AreaTransition;
struct ActorModel;
struct GameStateModel;

/// Changes the world when its key is triggered, and replays the lasting part of that after every scene load.
class IActor : public virtual IView {
public:
    /// The text of its `ObjectId`, under which its record is saved.
    virtual std::string Id() const = 0;
    virtual void SetActorModel(std::shared_ptr<ActorModel> actorModel) = 0;
    virtual void FindActor() = 0;
    virtual void ProcessStartup() = 0;
};

/// The actors that belong to no scene.
class IGlobalTriggersAndActors : public virtual IView {
public:
    virtual void SetModels(GameStateModel& gameState) = 0;
    virtual void Startup() = 0;
};

class ITransitionTrigger : public virtual IView {
public:
    virtual Ptr<AreaTransition> Transition() const = 0;
    virtual void Dispatch() = 0;
};

}  // namespace wf
