#pragma once

#include <string>

#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace wf {

/// Builds and wakes the template that `xml` spells.
inline SceneObject& Build(std::string xml, SceneObject* parent = nullptr) {
    const auto parsed = Template::Load({"Test", "Test.xml", std::move(xml)});
    return *Ptr(parsed.get())->Instantiate(parent);
}

/// Matches a point or a direction to within a centimetre.
MATCHER_P(IsNear, wanted, "is near " + ToText(wanted)) {
    *result_listener << "which is " << ToText(arg);
    return glm::distance(arg, wanted) < 0.01f;
}

}  // namespace wf
