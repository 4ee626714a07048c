#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace wf {

/// Owns the root objects and runs the components' part of each frame.
class SceneGraph {
public:
    static SceneGraph& Get();

    std::vector<SceneObject*> Roots() const;
    /// The first active object of that name or tag anywhere, or null. Walks everything: not for every frame.
    Ptr<SceneObject> Find(std::string_view name) const;

    Ptr<SceneObject> FindWithTag(std::string_view tag) const;

    /// Every T on an active object, in hierarchy order. Walks everything: not for every frame.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> matches;
        for (const auto& root : roots) {
            if (root->IsActiveSelf()) root->Collect(matches, true, Inactive::Skip);
        }
        return matches;
    }

    /// Calls `notify` with every component that is awake.
    void Broadcast(const std::function<void(Component&)>& notify);

    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestruction();
    /// Tells every component that the application quits, unless `Quit` already has, and destroys everything.
    void Clear();
    void Quit();
    bool IsQuitting() const { return hasQuit; }

private:
    friend class Component;
    friend class SceneObject;

    struct Scheduled {
        std::shared_ptr<Component> component;
        int64_t frame;
    };

    void Schedule(Component& component);
    Ptr<SceneObject> FindIf(const std::function<bool(const SceneObject&)>& matches) const;

    std::vector<std::unique_ptr<SceneObject>> roots;
    /// The running components that are owed a start or an update, in the order in which they were enabled.
    std::vector<Scheduled> scheduled;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    bool hasQuit = false;
};

}  // namespace wf
