/*
 * Keeps a global map from id to object, which components enter on waking and leave on destruction.
 * Look-ups go through that map and do not search the scene.
 */
#include "framework/helpers/object_id.h"

#include <unordered_map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace wf {
namespace {

struct Registry {
    std::unordered_map<std::string, Handle<SceneObject>> instances;
};

}  // namespace

WF_COMPONENT(ObjectId);

Ptr<SceneObject> ObjectId::Find(const std::string& objectId) {
    const auto object = TryFind(objectId);
    if (!object) Log::Error("Can't find ObjectId.\n{}", objectId);
    return object;
}

Ptr<SceneObject> ObjectId::TryFind(const std::string& objectId) {
    const auto& instances = Global<Registry>().instances;
    const auto found = instances.find(objectId);
    return found == instances.end() ? nullptr : found->second.Get();
}

void ObjectId::GenerateId() {
    id = Random::NewGuid();
}

void ObjectId::Awake() {
    if (id.empty()) GenerateId();
    // `emplace` does not overwrite, so with a duplicate id the first holder stays registered and
    // the second is only logged.
    if (!Global<Registry>().instances.emplace(id, &Object()).second) {
        Log::Error("Can't register '{}' as its ObjectId is taken.\n{}", Object().HierarchyPath(), id);
    }
}

void ObjectId::OnDestroy() {
    // A duplicate that failed to register must not remove the entry of the object that holds the
    // id.
    if (TryFind(id) == &Object()) Global<Registry>().instances.erase(id);
}

}  // namespace wf
