#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace wf {

class Component;

enum class Inactive { Skip, Include };
enum class KeepPose { Local, World };

/// A node of the scene graph: a pose, ordered children and ordered components. Its parent owns it; everyone else holds
/// a `Handle`. Nothing is freed before the end of the frame, so a pointer is good until then.
class SceneObject final : public Owner {
public:
    /// Without a parent the object belongs to no scene and stays until it is destroyed.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// As `Create`, but nothing on or below the object loads or wakes until `Wake`.
    static SceneObject& CreateAsleep(std::string name, SceneObject* parent = nullptr);
    void Wake();

    /// Copies the subtree with every described setting; links inside it lead to the copies. The copy is under `parent`
    /// before it wakes.
    SceneObject& Copy(SceneObject* parent = nullptr) const;
    /// Takes effect at the end of the frame. May be asked twice.
    void Destroy();
    bool IsBeingDestroyed() const { return isDoomed; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, for messages.
    std::string HierarchyPath() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    Ptr<SceneObject> Parent() const { return parent; }
    /// Becomes the last child. A parent that is this object or below it is refused with an error.
    void SetParent(SceneObject* newParent, KeepPose keep = KeepPose::Local);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy of the list, so the children may be moved while it is walked.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The first descendant of that name, active or not. In "A/B", B is looked for below A.
    Ptr<SceneObject> Find(std::string_view path) const;
    /// Visits this object and those below it in hierarchy order. `visit` must not change the hierarchy.
    void ForEachInSubtree(const std::function<void(SceneObject&)>& visit, Inactive inactive = Inactive::Include);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// On an active object the component wakes inside the call, after `configure` has given it its settings.
    template <class T>
    T& AddComponent(const std::function<void(T&)>& configure = {}) {
        const auto component = std::make_shared<T>();
        if (configure) configure(*component);
        AddComponent(component);
        return *component;
    }
    void AddComponent(std::shared_ptr<Component> component);
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }
    /// Calls each component that is awake.
    void Notify(void (Component::*callback)());

    // T is a component class, a base class or an interface. Results are in hierarchy order.
    template <class T>
    Ptr<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The first component that is a T, or else a new T added as `AddComponent` does.
    template <class T>
    T& GetOrAddComponent() {
        if (const Ptr<T> found = GetComponent<T>()) return *found;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        Collect(matches, false, Inactive::Include);
        return matches;
    }
    /// Looks at this object first, then upwards.
    template <class T>
    Ptr<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (inactive == Inactive::Skip && !object->isActiveInHierarchy) continue;
            if (const auto match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }
    /// Looks at this object first, active or not, then downwards.
    template <class T>
    Ptr<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (const auto match = GetComponent<T>()) return match;
        for (const auto& child : children) {
            if (inactive == Inactive::Skip && !child->isActiveSelf) continue;
            if (const auto match = child->template GetComponentInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        Collect(matches, true, inactive);
        return matches;
    }

    ~SceneObject() override;

private:
    friend class SceneGraph;
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;
    using ComponentList = std::vector<std::shared_ptr<Component>>;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<T*>& matches, bool descend, Inactive inactive) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        if (!descend) return;
        for (const auto& child : children) {
            if (inactive == Inactive::Include || child->isActiveSelf) child->Collect(matches, true, inactive);
        }
    }

    Siblings& GetSiblings() const;
    std::unique_ptr<SceneObject> Detach();
    void NotifyLoaded(void (Component::*callback)());
    bool IsAsleep() const;
    ComponentList ComponentsInSubtree();
    void RefreshActivity();
    void PropagateActivity(ComponentList& affected);
    void InvalidatePose();
    void DestroyNow();
    void DestroyNow(Component& component);

    std::string name;
    std::string tag;
    Layer layer;
    SceneObject* parent = nullptr;
    Siblings children;
    ComponentList components;

    Vec3 localPosition{0};
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 localToWorld;
    mutable bool isPoseStale = true;

    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isAsleep = true;
    bool isDoomed = false;
};

}  // namespace wf
