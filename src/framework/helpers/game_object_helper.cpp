/*
 * Tests descent, searches by name and clears children, working on the scene tree directly with
 * nothing cached. The single-name search wraps its name in a list and shares the recursive one.
 */
#include "framework/helpers/game_object_helper.h"

#include "engine/core/utf8.h"

namespace wf::GameObjectHelper {
namespace {

bool Matches(const SceneObject& object, const std::string& name, bool strictMatch) {
    if (strictMatch) return object.Name() == name;
    // An empty name is found in every name, so a loose search for it gives the first child.
    return Utf8::ToLower(object.Name()).find(Utf8::ToLower(name)) != std::string::npos;
}

}  // namespace

bool ContainsChild(const SceneObject* parent, const SceneObject* child, bool checkParent) {
    return parent && child && child->IsWithin(*parent) && (checkParent || child != parent);
}

Ptr<SceneObject> FindChildByName(const SceneObject& findIn, const std::vector<std::string>& names, bool strictMatch) {
    for (const std::string& name : names) {
        for (SceneObject* child : findIn.Children()) {
            if (Matches(*child, name, strictMatch)) return child;
        }
        // Each subtree is searched for all the names before the next name is tried on the direct
        // children, so a deep match can precede a direct child that bears a later name.
        for (const SceneObject* child : findIn.Children()) {
            if (const auto found = FindChildByName(*child, names, strictMatch)) return found;
        }
    }
    return nullptr;
}

Ptr<SceneObject> FindChildByName(const SceneObject& findIn, std::string_view name, bool strictMatch) {
    return FindChildByName(findIn, std::vector{std::string(name)}, strictMatch);
}

void DestroyAllChildren(const SceneObject& parent) {
    for (SceneObject* child : parent.Children()) child->Destroy();
}

}  // namespace wf::GameObjectHelper
