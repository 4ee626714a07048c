#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace wf {

/// Jitters its object round local zero with a strength that ramps in and out. A new ramp starts from the present
/// strength, and drops the running one and its callback.
class ScreenShake : public Component {
public:
    /// Each ramp draws its duration and its strength (in metres) from within the offsets.
    struct ShakeData {
        float Duration = 0;
        float RandomDurationOffset = 0;
        float TargetStrength = 0;
        float RandomTargetStrengthOffset = 0;

        void Describe(Fields& f);
    };

    void Describe(Fields& f) override;

    void ShakeIn(Callback<> onDone = {}) { Ramp(shakeInData, std::move(onDone)); }
    void ShakeIn(ShakeData data, Callback<> onDone = {}) { Ramp(data, std::move(onDone)); }
    void ShakeOut(Callback<> onDone = {}) { Ramp(shakeOutData, std::move(onDone)); }
    void ShakeOut(ShakeData data, Callback<> onDone = {}) { Ramp(data, std::move(onDone)); }
    void ShakeInOut() { ShakeInOut(shakeInData, shakeOutData); }
    void ShakeInOut(ShakeData inData, ShakeData outData);
    /// Stops the ramp only: the shake goes on at its present strength.
    void StopShake() { ramp.Kill(); }

private:
    void Ramp(ShakeData data, Callback<> onDone);
    Routine Shake();

    ShakeData shakeInData;
    ShakeData shakeOutData;
    Tween ramp;
    RoutineHandle shaking;
    float shakeStrength = 0;
};

}  // namespace wf
