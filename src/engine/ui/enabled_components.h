#pragma once

#include "engine/scene/component.h"

namespace wf {

/// The first enabled component of the object that is a T, be that a class or an interface; null when there is none.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        T* found = dynamic_cast<T*>(&*component);
        if (found && component->IsEnabled()) return found;
    }
    return nullptr;
}

/// Calls `action` with each enabled T of the object. The action must not add components to it.
template <class T, class Action>
void ForEachEnabled(const SceneObject& object, Action action) {
    for (const auto& component : object.Components()) {
        T* found = dynamic_cast<T*>(&*component);
        if (found && component->IsEnabled()) action(*found);
    }
}

}  // namespace wf
