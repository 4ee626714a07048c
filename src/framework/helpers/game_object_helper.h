#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// Searches below an object. Inactive objects are searched too.
namespace wf::GameObjectHelper {

/// Whether `child` lies anywhere below `parent`, or with `checkParent` is it. False when either is null.
bool ContainsChild(const SceneObject* parent, const SceneObject* child, bool checkParent = false);

/// Nearer objects first. Unless `strictMatch`, a name matches when it holds the given one in any case.
Ptr<SceneObject> FindChildByName(const SceneObject& findIn, const std::vector<std::string>& names,
                                 bool strictMatch = false);
Ptr<SceneObject> FindChildByName(const SceneObject& findIn, std::string_view name, bool strictMatch = false);

/// For each T on or below `object` whose object has that name (or holds it, unless `exact`), that object's first T.
template <class T>
std::vector<T*> FindChildComponentsByName(const SceneObject& object, std::string_view name, bool exact = true) {
    std::vector<T*> found;
    for (T* component : object.GetComponentsInChildren<T>(Inactive::Include)) {
        const SceneObject& holder = component->Object();
        const bool matches = exact ? holder.Name() == name : holder.Name().find(name) != std::string::npos;
        if (matches) found.push_back(holder.GetComponent<T>());
    }
    return found;
}

template <class T>
Ptr<T> FindChildComponentByName(const SceneObject& object, std::string_view name) {
    const std::vector<T*> found = FindChildComponentsByName<T>(object, name);
    return found.empty() ? nullptr : found.front();
}

/// They go at the end of the frame.
void DestroyAllChildren(const SceneObject& parent);

}  // namespace wf::GameObjectHelper
