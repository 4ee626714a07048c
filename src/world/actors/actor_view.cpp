/*
 * Lets an actor answer keys sent over one shared event: the actor whose key matches raises the
 * count in its record and then acts. The record has to be set before the first key arrives, or the
 * actor only logs an error.
 */
#include "world/actors/actor_view.h"

#include "engine/core/log.h"
#include "framework/helpers/object_id.h"
#include "world/actors/trigger_signals.h"

namespace wf {

void ActorView::Describe(Fields& f) {
    f("actorObjectId", actorObjectId);
    f("actOnlyOnce", actOnlyOnce);
    f("key", key);
}

void ActorView::Initialize() {
    Listen(*triggerEvent, this, &ActorView::OnTrigger);
}

std::string ActorView::Id() const {
    const auto objectId = GetComponent<ObjectId>();
    return objectId ? objectId->Id() : "";
}

void ActorView::Trigger(const std::string& otherKey) {
    if (!otherKey.empty()) triggerEvent->Dispatch(otherKey);
}

Ptr<SceneObject> ActorView::FindTarget() const {
    return actorObjectId.empty() ? TryGetObject() : ObjectId::Find(actorObjectId);
}

void ActorView::OnTrigger(const std::string& triggeredKey) {
    if (triggeredKey != key || (actOnlyOnce && HasActed())) return;
    if (!actorModel) return Log::Error("The actor {} has no record, so it cannot act.", Object().HierarchyPath());
    // Raised before Act, because an Act that asks HasActed, as SetInteractableActorView does, must
    // already get true.
    ++actorModel->ActCount;
    Act();
}

}  // namespace wf
