/*
 * Works out which callbacks a component is owed from a handful of flags, and keeps the registry of
 * component types. Enabling and teardown both go through Refresh, which compares what should be
 * running with what is and sends the difference. The registry leads from a name, a C++ type or an
 * object kind to one ComponentType.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"

namespace wf {
namespace {

/// Filled before `main` and never changed afterwards.
struct Registry {
    std::unordered_map<std::string_view, ComponentType> byName;
    // Points at the values in `byName`, which stay where they are when an unordered_map grows.
    std::unordered_map<std::type_index, const ComponentType*> byType;
    std::unordered_map<std::string_view, std::string_view> objectKinds;
};

// A local static, so that it exists for whichever source file's static initialiser registers
// first.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (isTornDown || !Object().IsActiveInHierarchy()) return {};
    hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Routines::StopAll(*this);
}

void Component::DestroyComponent() {
    SceneGraph::Get().doomedComponents.emplace_back(this);
}

void Component::Load() {
    if (!std::exchange(isLoaded, true)) Guarded([this] { OnLoaded(); });
}

void Component::Refresh() {
    const auto isActive = [this] { return isLoaded && !isTornDown && object && object->IsActiveInHierarchy(); };
    // Waking doesn't ask for `isEnabled`, so a disabled component on an active object wakes too.
    // Activity is worked out afresh after this line, since Awake may itself deactivate the object.
    if (isActive() && !std::exchange(isAwake, true)) Guarded([this] { Awake(); });
    if (!isActive()) StopAllRoutines();

    if (isRunning == (isEnabled && isActive())) return;
    // Flipped before the callback, so that a nested Refresh compares with the new state: when
    // OnEnable calls SetEnabled(false), OnDisable is sent at once, inside OnEnable.
    isRunning = !isRunning;
    if (isRunning) SceneGraph::Get().Schedule(*this);
    Guarded([this] { isRunning ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    if (std::exchange(isTornDown, true)) return;
    // With `isTornDown` set, this counts as inactive: routines stop and a running component gets
    // its OnDisable before OnDestroy.
    Refresh();
    Guarded([this] { OnDestroy(); });
    Guarded([this] { AfterDestroy(); });
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto& types = GetRegistry().byName;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    const auto& types = GetRegistry().byType;
    const auto found = types.find(typeid(component));
    return found == types.end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : GetRegistry().byName) types.push_back(&type);
    std::ranges::sort(types, {}, &ComponentType::Name);
    return types;
}

bool ComponentType::Register(ComponentType type) {
    const auto [entry, isNew] = GetRegistry().byName.emplace(type.Name, type);
    // WF_COMPONENT registers from a static initialiser, where an uncaught exception ends the
    // program.
    if (!isNew) throw std::logic_error(fmt::format("Two components are named '{}'", type.Name));
    GetRegistry().byType.emplace(*type.Type, &entry->second);
    return true;
}

bool ComponentType::RegisterObjectKind(std::string_view kind, std::string_view componentName) {
    // The first registration of a kind stays. The component's name is looked up in OfObjectKind,
    // so a kind may be registered before its component.
    return GetRegistry().objectKinds.emplace(kind, componentName).second;
}

const ComponentType* ComponentType::OfObjectKind(std::string_view kind) {
    const auto& kinds = GetRegistry().objectKinds;
    const auto found = kinds.find(kind);
    return found == kinds.end() ? nullptr : Find(found->second);
}

}  // namespace wf
