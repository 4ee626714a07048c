/*
 * Swaps values in the global lighting for the stage's own while the component is enabled, and puts
 * the saved ones back when it is disabled.
 */
#include "guides/exercises/exercise_stage_lighting.h"

#include "engine/core/global.h"

namespace wf {

WF_COMPONENT(ExerciseStageLighting);

void ExerciseStageLighting::Describe(Fields& f) {
    f("sunDirection", sunDirection);
    f("sunColor", sunColor);
    f("ambientSky", ambientSky);
    f("ambientEquator", ambientEquator);
    f("ambientGround", ambientGround);
}

void ExerciseStageLighting::OnEnable() {
    Lighting& lighting = Global<Lighting>();
    // Taken before the first write, or the stage's own light would later be restored as the
    // city's.
    city = lighting;
    isLit = true;
    lighting.SunDirection = sunDirection;
    lighting.SunColor = sunColor;
    lighting.AmbientSky = ambientSky;
    lighting.AmbientEquator = ambientEquator;
    lighting.AmbientGround = ambientGround;
    lighting.Saturation = 1;
    lighting.Glow = 0;
}

void ExerciseStageLighting::OnDisable() {
    // Without an enable before it, city holds only defaults, and restoring those would overwrite
    // the live lighting.
    if (!std::exchange(isLit, false)) return;
    Lighting& lighting = Global<Lighting>();
    // Restored field by field, so that fog changed in the meantime is left as it is.
    lighting.SunDirection = city.SunDirection;
    lighting.SunColor = city.SunColor;
    lighting.AmbientSky = city.AmbientSky;
    lighting.AmbientEquator = city.AmbientEquator;
    lighting.AmbientGround = city.AmbientGround;
    lighting.Saturation = city.Saturation;
    lighting.Glow = city.Glow;
}

}  // namespace wf
