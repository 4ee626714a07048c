/*
 * Copies a subtree in two passes: CopyStructure makes the objects and components and records each
 * pair, then the described fields are copied between the recorded pairs. Links are redirected on
 * the way, so that the copy refers to its own parts. The root copy is left asleep for
 * SceneObject::Copy to wake.
 */
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace wf {
namespace {

/// Makes every object and component first, so that a link finds its target wherever in the subtree that is.
class Copier {
public:
    SceneObject& Copy(const SceneObject& original, SceneObject* parent) {
        SceneObject& copy = CopyStructure(original, parent);
        // Starts after the whole structure exists, because CopyField looks link targets up in
        // `copyOf`, which must be complete by then.
        for (const auto& [from, to] : components) CopyFields(Fields::Of(*from), Fields::Of(*to));
        return copy;
    }

private:
    SceneObject& CopyStructure(const SceneObject& original, SceneObject* parent) {
        // Taken before the copy is made, as the copy becomes a child of `original` when that is
        // also the parent.
        const auto children = original.Children();
        SceneObject& copy = SceneObject::CreateAsleep(original.Name(), parent);
        copyOf[&original] = &copy;
        if (!root) root = &copy;
        copy.SetTag(original.Tag());
        copy.SetLayer(original.GetLayer());
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        for (const auto& component : original.Components()) CopyComponent(*component, copy);
        for (const SceneObject* child : children) {
            // When the parent lies deeper in the subtree, the new root turns up among the children
            // walked here. Without the first test the copy would go on copying itself.
            if (child != root && !child->IsBeingDestroyed()) CopyStructure(*child, &copy).Wake();
        }
        return copy;
    }

    void CopyComponent(Component& original, SceneObject& object) {
        const ComponentType* type = ComponentType::Of(original);
        // The component is left out and the rest of the copy goes on. It gets no entry in
        // `copyOf`, so links to it still lead to the original.
        if (!type) return Log::Error("Can't copy '{}' as it has no WF_COMPONENT.", TypeName(typeid(original)));
        const auto copy = type->Create();
        object.AddComponent(copy);
        copy->SetEnabled(original.IsEnabled());
        copyOf[&original] = copy.get();
        components.emplace_back(&original, copy.get());
    }

    void CopyFields(const Fields& from, const Fields& to) {
        // Pairs fields by position, so Describe must list the same fields in the same order for
        // both components.
        for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i]);
    }

    void CopyField(const Field& from, const Field& to) {
        const FieldType& type = *from.Type;
        switch (type.kind) {
            case FieldType::Kind::Value: return type.copy(from.Value, to.Value);
            case FieldType::Kind::Record: return CopyFields(Fields::OfRecord(from), Fields::OfRecord(to));
            case FieldType::Kind::Link: {
                Owner* target = type.target(from.Value);
                const auto inside = copyOf.find(target);
                // A link to a hinge within the subtree leads to the copied hinge, while one to a
                // lamp elsewhere keeps its target. Null is not in the map either, and stays null.
                type.link(to.Value, inside != copyOf.end() ? inside->second : target);
                return;
            }
            case FieldType::Kind::List:
            case FieldType::Kind::Optional:
                // Comes first so that every element has a place to be copied to, and so that
                // surplus elements of the new component go.
                type.resize(to.Value, type.size(from.Value));
                for (size_t i = 0; i < type.size(from.Value); ++i) CopyField(from.At(i), to.At(i));
        }
    }

    const SceneObject* root = nullptr;
    std::unordered_map<const Owner*, Owner*> copyOf;
    std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace

SceneObject& SceneObject::Copy(SceneObject* copyParent) const {
    SceneObject& copy = Copier().Copy(*this, copyParent);
    // Waits until all fields and links are in place, so that waking callbacks find the finished
    // settings.
    copy.Wake();
    return copy;
}

}  // namespace wf
