#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace wf {

/// A piece of behaviour on a scene object. Its settings are the fields that `Describe` lists, and `WF_COMPONENT` in its
/// .cpp lets content name it. An exception out of any of its callbacks is logged and the frame goes on.
class Component : public Owner, public std::enable_shared_from_this<Component> {
public:
    /// Throws once the object is gone.
    SceneObject& Object() const { return *object; }
    /// Null once the object is gone.
    Ptr<SceneObject> TryGetObject() const { return object.Get(); }

    template <class T>
    Ptr<T> GetComponent() const {
        return Object().GetComponent<T>();
    }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return isRunning; }
    bool IsAwake() const { return isAwake; }

    /// The routine ends when the object is deactivated or this component destroyed. On an inactive object it never
    /// begins.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Takes this component off its object at the end of the frame. May be asked twice.
    void DestroyComponent();

    /// An override calls its base first.
    virtual void Describe(Fields&) {}
    /// A described field was changed from outside, by a clip.
    virtual void OnFieldsChanged() {}
    /// Runs the operation that a clip's event names; false when this component has none of that name.
    virtual bool InvokeOperation(std::string_view) { return false; }

    // Sent through `SceneObject::Notify` to the components that are awake.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnSizeChanged() {}

    // Sent by the host through `SceneGraph::Broadcast`.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    /// Every setting of the new subtree is in place and nothing in it is awake yet. Comes for inactive objects too.
    virtual void OnLoaded() {}
    /// Once, when the object is first active: inside the call that makes it, and so before any injection.
    virtual void Awake() {}
    /// True for a component that others look for while they wake.
    virtual bool WakesFirst() const { return false; }
    virtual void OnEnable() {}
    /// Once, before the first update, in a later frame than the first `OnEnable`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Also on scene unload and for objects that were never active. Handles to what is going with it still work.
    virtual void OnDestroy() {}
    /// After `OnDestroy`; for a base class that must not depend on its subclasses calling it.
    virtual void AfterDestroy() {}

    // These three come from `OnLoaded` on, awake or not.
    virtual void OnParentChanged() {}
    /// A child was added, removed or moved.
    virtual void OnChildrenChanged() {}
    virtual void OnLocalPositionSet() {}

private:
    friend class SceneObject;
    friend class SceneGraph;

    // A component that does not override these leaves the frame's lists after one call.
    virtual void Update() { updates = false; }
    virtual void LateUpdate() { lateUpdates = false; }

    void Load();
    /// Sends whichever of wake, enable and disable is owed.
    void Refresh();
    void TearDown();

    Handle<SceneObject> object;
    bool isEnabled = true;
    bool isLoaded = false;
    bool isAwake = false;
    bool isRunning = false;
    bool hasStarted = false;
    bool isScheduled = false;
    bool updates = true;
    bool lateUpdates = true;
    bool hasRoutines = false;
    bool isTornDown = false;
};

/// A component class that content can name and that can be copied.
struct ComponentType {
    std::string_view Name;
    const std::type_info* Type;
    std::shared_ptr<Component> (*Create)();

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component);
    /// Every registered type, by name.
    static std::vector<const ComponentType*> All();
    static bool Register(ComponentType type);

    /// Lets content write `<kind>` for an object that has this component first and gives it its own attributes.
    static bool RegisterObjectKind(std::string_view kind, std::string_view componentName);
    static const ComponentType* OfObjectKind(std::string_view kind);
};

#define WF_COMPONENT(Type)                                                               \
    [[maybe_unused]] static const bool kComponent##Type = ::wf::ComponentType::Register( \
        {#Type, &typeid(Type),                                                           \
         [] { return std::shared_ptr<::wf::Component>(static_cast<::wf::Component*>(new Type())); }})

#define WF_OBJECT_KIND(Kind, Type) \
    [[maybe_unused]] static const bool kObjectKind##Kind = ::wf::ComponentType::RegisterObjectKind(#Kind, #Type)

}  // namespace wf
