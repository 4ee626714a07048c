#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/lighting.h"
#include "gamedata/records/mood_models.h"

namespace wf {

class IWisdom;

/// The world's fog, kept while the exercise scene has its own.
struct FogSettings {
    bool HasFog = false;
    FogMode FogFalloff = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float FogStart = 0;
    float FogEnd = 300;
    float fogDensity = 0.01f;

    static FogSettings CurrentSettings();
    /// At once.
    void Apply() const;
};

/// One visit to a pigeon, from the tap to the wisdom. Each stay in the exercise state has a fresh one; it is never
/// saved.
struct ExerciseStatus {
    /// Chosen once, on entry.
    ExerciseType Type = ExerciseType::Breathing;
    /// Set once the exercise UI has closed after the exercise, skipped or not.
    bool CompletedExercise = false;
    bool SkippedExercise = false;
    /// The pigeon of the current area; empty when there is none.
    Handle<IWisdom> wisdom;
    FogSettings savedFogSettings;
};

}  // namespace wf
