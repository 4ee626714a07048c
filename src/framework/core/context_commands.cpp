/*
 * Supplies the non-template parts of the context commands: building a view from a template
 * resource, and reporting a dispatch whose signal has no binding, so that the header needs neither
 * the logger nor the resource code.
 */
#include "framework/core/context_commands.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace wf::inline Corvane {

Ptr<View> InstantiateViewPrefab(IContext& context, const std::string& prefabPath, SceneObject* parent) {
    if (const auto source = Resources::Load<Template>(prefabPath)) return context.InstantiateView(*source, parent);
    Log::Info("Can't instantiate view prefab as no prefab is found at given path '{}'.", prefabPath);
    return nullptr;
}

void Internal::LogMissingSignal(TypeId type) {
    Log::Error("Can't Do<T>().Dispatch<{}>() as the given signal injection binding is not set.", type.Name());
}

}  // namespace wf::inline Corvane
