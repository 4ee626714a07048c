/*
 * Keeps the tree of scene objects and carries changes through it. A new object joins its parent's
 * list, or the graph's roots, asleep; waking it loads the components of its subtree and then
 * refreshes activity. An activity change first sets the flags down the tree, gathering the
 * components concerned, and then refreshes those. World matrices are cached and worked out on
 * demand, while a pose change only marks the subtree stale.
 */
#include "engine/scene/scene_object.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_graph.h"

namespace wf {
namespace {

// Works axis by axis: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
    return value;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateAsleep(std::move(name), parent);
    object.Wake();
    return object;
}

SceneObject& SceneObject::CreateAsleep(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    // Must come before `GetSiblings`, which picks the list by `parent`.
    object->parent = parent;
    return *object->GetSiblings().emplace_back(std::move(object));
}

void SceneObject::Wake() {
    isAsleep = false;
    // An ancestor still sleeps, and its own `Wake` will load this subtree.
    if (IsAsleep()) return;
    // Everything here loads before anything is refreshed. The list is a copy, so a component added
    // during a `Load` can't upset the loop.
    for (const auto& component : ComponentsInSubtree()) component->Load();
    if (parent) parent->NotifyLoaded(&Component::OnChildrenChanged);
    RefreshActivity();
}

SceneObject::~SceneObject() {
    EndLife();
    for (const auto& component : components) component->EndLife();
}

void SceneObject::Destroy() {
    if (!std::exchange(isDoomed, true)) SceneGraph::Get().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow() {
    SetActive(false);
    for (const auto& component : ComponentsInSubtree()) component->TearDown();
    SceneObject* const formerParent = parent;
    // Drops the returned owner, which frees this object. No member may be touched from here on,
    // hence the local copy of `parent`.
    Detach();
    if (formerParent) formerParent->NotifyLoaded(&Component::OnChildrenChanged);
}

void SceneObject::DestroyNow(Component& component) {
    component.TearDown();
    component.EndLife();
    // Compares addresses only. This may free the component, so `component` must not be used
    // afterwards.
    std::erase_if(components, [&](const auto& other) { return other.get() == &component; });
}

std::string SceneObject::HierarchyPath() const {
    return parent ? parent->HierarchyPath() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    isActiveSelf = active;
    RefreshActivity();
}

bool SceneObject::IsAsleep() const {
    return isAsleep || (parent && parent->IsAsleep());
}

// The whole subtree has its new flags before any component hears of it.
void SceneObject::RefreshActivity() {
    // Holds shared pointers, so a component that a callback removes lives until both loops are
    // done.
    ComponentList affected;
    PropagateActivity(affected);
    for (const auto& component : affected) {
        // These are refreshed again in the second loop, so `Refresh` must bear a repeat.
        if (component->WakesFirst()) component->Refresh();
    }
    for (const auto& component : affected) component->Refresh();
}

void SceneObject::PropagateActivity(ComponentList& affected) {
    const bool active = isActiveSelf && !isAsleep && (!parent || parent->isActiveInHierarchy);
    // With this flag unchanged, nothing below can change through it, so the walk stops.
    // Deactivating a child of an inactive parent affects no component.
    if (std::exchange(isActiveInHierarchy, active) == active) return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (const auto& child : children) child->PropagateActivity(affected);
}

SceneObject::ComponentList SceneObject::ComponentsInSubtree() {
    ComponentList list;
    ForEachInSubtree(
        [&](SceneObject& each) { list.insert(list.end(), each.components.begin(), each.components.end()); });
    return list;
}

SceneObject::Siblings& SceneObject::GetSiblings() const {
    return parent ? parent->children : SceneGraph::Get().roots;
}

// Leaves `parent` as it was. The object must be in its sibling list, and the caller takes over
// ownership.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Siblings& siblings = GetSiblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, KeepPose keep) {
    if (newParent == parent) return SetAsLastSibling();
    if (newParent && newParent->IsWithin(*this)) {
        return Log::Error("Can't move '{}' below itself.", HierarchyPath());
    }
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // `Detach` searches the old parent's list and `GetSiblings` must then give the new one, so the
    // pointer changes between the two.
    auto self = Detach();
    SceneObject* const formerParent = std::exchange(parent, newParent);
    GetSiblings().push_back(std::move(self));
    InvalidatePose();

    NotifyLoaded(&Component::OnParentChanged);
    if (keep == KeepPose::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    if (formerParent) formerParent->NotifyLoaded(&Component::OnChildrenChanged);
    if (newParent) newParent->NotifyLoaded(&Component::OnChildrenChanged);
    RefreshActivity();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

int SceneObject::SiblingIndex() const {
    const Siblings& siblings = GetSiblings();
    return static_cast<int>(std::ranges::find(siblings, this, &Siblings::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Siblings& siblings = GetSiblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == SiblingIndex()) return;
    auto self = Detach();
    // The index counts without this object: A in [A, B, C] sent to 2 leaves [B, C] and ends in [B,
    // C, A].
    siblings.insert(siblings.begin() + index, std::move(self));
    if (parent) parent->NotifyLoaded(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ptr<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name == path.substr(0, slash)) {
            if (slash == path.npos) return child.get();
            // An A without a B below it doesn't end the search, which goes on with the whole path
            // inside that A and then among its later siblings.
            if (const auto found = child->Find(path.substr(slash + 1))) return found;
        }
        if (const auto found = child->Find(path)) return found;
    }
    return nullptr;
}

void SceneObject::ForEachInSubtree(const std::function<void(SceneObject&)>& visit, Inactive inactive) {
    visit(*this);
    for (const auto& child : children) {
        // Tests the child's own flag, not the effective one, so an inactive ancestor of the
        // starting object hides nothing.
        if (inactive == Inactive::Include || child->isActiveSelf) child->ForEachInSubtree(visit, inactive);
    }
}

void SceneObject::SetLocalPosition(Vec3 value) {
    if (std::exchange(localPosition, value) == value) return;
    InvalidatePose();
    NotifyLoaded(&Component::OnLocalPositionSet);
}

void SceneObject::SetLocalRotation(Quat value) {
    if (std::exchange(localRotation, value) != value) InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) InvalidatePose();
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    // World is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(glm::normalize(parent ? glm::inverse(parent->Rotation()) * value : value));
}

const Mat4& SceneObject::LocalToWorld() const {
    if (isPoseStale) {
        localToWorld = ComposeMatrix(localPosition, localRotation, localScale);
        // This brings the ancestors up to date too, so a fresh object has no stale one above it.
        // `InvalidatePose` relies on that when it stops early.
        if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
        isPoseStale = false;
    }
    return localToWorld;
}

// Undoes position, rotation and scale in turn, from the root down. It inverts no matrix, since a
// zero scale would leave none to invert. For an unrotated root at 10 with scale 2, 14 becomes 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::inverse(localRotation) * (inParent - localPosition), localScale);
}

// Everything below a stale object is stale, so the walk can stop there.
void SceneObject::InvalidatePose() {
    if (std::exchange(isPoseStale, true)) return;
    for (const auto& child : children) child->InvalidatePose();
}

void SceneObject::AddComponent(std::shared_ptr<Component> component) {
    component->object = this;
    components.push_back(component);
    // `Wake` will load and refresh it later.
    if (IsAsleep()) return;
    component->Load();
    component->Refresh();
}

// Both walk by index: a callback may add a component.
void SceneObject::Notify(void (Component::*callback)()) {
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->isAwake) Guarded([&] { (*components[i].*callback)(); });
    }
}

// Unlike `Notify`, this also reaches loaded components that aren't awake.
void SceneObject::NotifyLoaded(void (Component::*callback)()) {
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->isLoaded) Guarded([&] { (*components[i].*callback)(); });
    }
}

}  // namespace wf
