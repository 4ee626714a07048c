#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace wf {

class GuardianFader;

/// Lights a guardian's figure from a direction of its own, which turns with it. It lights the figure as it is made,
/// before the guardian adds its fader, and leaves it alone afterwards.
class GuardianLight : public Component {
public:
    static constexpr std::string_view LIGHT_DIRECTION_PROPERTY = "_LightDirection";

    void Describe(Fields& f) override { f("localLightDirection", localLightDirection); }

    Vec3 LightDirection() const { return lightDirection; }

private:
    void OnEnable() override;

    Vec3 localLightDirection{1, 1, 1};
    Handle<GuardianFader> thisFader;
    Vec3 lightDirection{};
};

}  // namespace wf
