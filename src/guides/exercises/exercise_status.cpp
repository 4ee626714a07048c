/*
 * Copies the fog values out of the global lighting and writes them back on request, leaving the
 * rest of the lighting alone.
 */
#include "guides/exercises/exercise_status.h"

#include "engine/core/global.h"

namespace wf {

FogSettings FogSettings::CurrentSettings() {
    const Lighting& lighting = Global<Lighting>();
    // Filled by position, so the order must match the fields of FogSettings; the last three are
    // all floats, and a mix-up there would still compile.
    return {lighting.HasFog,   lighting.FogFalloff, lighting.FogColor,
            lighting.FogStart, lighting.FogEnd,     lighting.FogDensity};
}

void FogSettings::Apply() const {
    Lighting& lighting = Global<Lighting>();
    lighting.HasFog = HasFog;
    lighting.FogFalloff = FogFalloff;
    lighting.FogColor = fogColor;
    lighting.FogStart = FogStart;
    lighting.FogEnd = FogEnd;
    lighting.FogDensity = fogDensity;
}

}  // namespace wf
