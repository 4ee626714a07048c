#pragma once

#include "engine/core/resources.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace wf {

/// Lets content set the light: replaces `Global<Lighting>()` whenever it is enabled.
class SceneLighting : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void OnEnable() override;

private:
    Lighting lighting;
    Asset<Material> sky;
};

}  // namespace wf
