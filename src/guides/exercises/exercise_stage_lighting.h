#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace wf {

/// The light of the exercise stage, the same in every phase of the city: while the stage is there it replaces the
/// sun, the ambient light, the saturation and the glow, and it gives the city's back when the stage goes. The fog is
/// the exercise commands' to change and to give back.
class ExerciseStageLighting : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 sunDirection{0.3f, -0.7f, 0.65f};
    Color sunColor{0.35f, 0.33f, 0.3f, 1};
    Color ambientSky{0.85f, 0.84f, 0.86f, 1};
    Color ambientEquator{0.8f, 0.78f, 0.8f, 1};
    Color ambientGround{0.7f, 0.66f, 0.68f, 1};

    Lighting city;
    bool isLit = false;
};

}  // namespace wf
