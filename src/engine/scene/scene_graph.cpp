/*
 * Keeps the root objects and the list of components that the frame's passes walk.
 * Component::Refresh enlists a component through Schedule when it starts running, and RunStart
 * must have started it before the update passes call it. Entries leave the list in RunDestruction,
 * which also carries out the queued destruction, so it must not be called from within another
 * pass.
 */
#include "engine/scene/scene_graph.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace wf {

SceneGraph& SceneGraph::Get() {
    return Global<SceneGraph>();
}

std::vector<SceneObject*> SceneGraph::Roots() const {
    std::vector<SceneObject*> list;
    for (const auto& root : roots) list.push_back(root.get());
    return list;
}

Ptr<SceneObject> SceneGraph::Find(std::string_view name) const {
    return FindIf([&](const SceneObject& object) { return object.Name() == name; });
}

Ptr<SceneObject> SceneGraph::FindWithTag(std::string_view tag) const {
    return FindIf([&](const SceneObject& object) { return object.Tag() == tag; });
}

Ptr<SceneObject> SceneGraph::FindIf(const std::function<bool(const SceneObject&)>& matches) const {
    SceneObject* found = nullptr;
    const auto consider = [&](SceneObject& object) {
        // The walk is not cut short by a match; the test of `found` makes the first one stand.
        if (!found && object.IsActiveInHierarchy() && matches(object)) found = &object;
    };
    for (const auto& root : roots) root->ForEachInSubtree(consider, Inactive::Skip);
    return found;
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& notify) {
    // Walks a copy of the list, since a callback may add root objects and so move the elements of
    // `roots`.
    for (SceneObject* root : Roots()) {
        for (const auto& component : root->ComponentsInSubtree()) {
            if (component->isAwake) Guarded([&] { notify(*component); });
        }
    }
}

void SceneGraph::Schedule(Component& component) {
    // The flag keeps a component to one entry: switched off and on again before RunDestruction, it
    // keeps its place and its first frame.
    if (!std::exchange(component.isScheduled, true))
        scheduled.push_back({component.shared_from_this(), Time::FrameCount()});
}

// The three passes walk by index: a callback may enable more components.
void SceneGraph::RunStart() {
    for (size_t i = 0; i < scheduled.size(); ++i) {
        // Refers to the component and not to its entry, as a callback that enables others may move
        // the entries.
        Component& component = *scheduled[i].component;
        // A component enabled in frame 10 is passed over in frame 10 and started in frame 11, if
        // it is still running.
        if (component.hasStarted || !component.isRunning || scheduled[i].frame == Time::FrameCount()) continue;
        // Set before the call, so that a Start that throws is not repeated.
        component.hasStarted = true;
        Guarded([&] { component.Start(); });
    }
}

void SceneGraph::RunUpdate() {
    for (size_t i = 0; i < scheduled.size(); ++i) {
        Component& component = *scheduled[i].component;
        if (component.hasStarted && component.isRunning && component.updates) Guarded([&] { component.Update(); });
    }
}

void SceneGraph::RunLateUpdate() {
    for (size_t i = 0; i < scheduled.size(); ++i) {
        Component& component = *scheduled[i].component;
        if (component.hasStarted && component.isRunning && component.lateUpdates)
            Guarded([&] { component.LateUpdate(); });
    }
}

void SceneGraph::RunDestruction() {
    // Callbacks may doom more while these go. Each list is swapped for an empty one before it is
    // walked, and the loop runs until nothing new was added.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            // A handle may be null by now, as when a component was doomed twice. The temporary
            // shared pointer keeps the component alive through the call.
            if (component) component->Object().DestroyNow(*component->shared_from_this());
        }
        for (const auto& object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
    std::erase_if(scheduled, [](const Scheduled& entry) {
        Component& component = *entry.component;
        // Clearing the flag lets a component that is enabled again later be enlisted anew, at the
        // end. One still waiting for its start has both update flags set and stays while it runs.
        component.isScheduled =
            component.IsAlive() && component.isRunning && (component.updates || component.lateUpdates);
        return !component.isScheduled;
    });
}

void SceneGraph::Quit() {
    if (!std::exchange(hasQuit, true)) Broadcast(&Component::OnApplicationQuit);
}

void SceneGraph::Clear() {
    Quit();
    while (!roots.empty()) {
        roots.back()->Destroy();
        // Run for each root in turn, as the loop ends only once destruction has emptied `roots`,
        // including roots made by callbacks meanwhile.
        RunDestruction();
    }
}

}  // namespace wf
