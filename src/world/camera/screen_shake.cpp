/*
 * Splits the shake in two: a tween moves the strength, and a routine jitters the object by
 * whatever the strength is in that frame. Ramps follow each other through the tween's completion
 * callback.
 */
#include "world/camera/screen_shake.h"

#include "engine/core/random.h"

namespace wf {
namespace {

float RandomWithin(float offset) {
    return Random::Range(-offset, offset);
}

}  // namespace

WF_COMPONENT(ScreenShake);

void ScreenShake::ShakeData::Describe(Fields& f) {
    f("duration", Duration);
    f("randomDurationOffset", RandomDurationOffset);
    f("targetStrength", TargetStrength);
    f("randomTargetStrengthOffset", RandomTargetStrengthOffset);
}

void ScreenShake::Describe(Fields& f) {
    f("shakeInData", shakeInData);
    f("shakeOutData", shakeOutData);
}

void ScreenShake::ShakeInOut(ShakeData inData, ShakeData outData) {
    ShakeIn(inData, {this, [this, outData] { ShakeOut(outData); }});
}

void ScreenShake::Ramp(ShakeData data, Callback<> onDone) {
    const float duration = data.Duration + RandomWithin(data.RandomDurationOffset);
    const float strength = data.TargetStrength + RandomWithin(data.RandomTargetStrengthOffset);
    ramp.Kill();
    ramp = Tween::Float(this, shakeStrength, strength, duration, {this, [this](float value) { shakeStrength = value; }})
               .SetEase(Ease::InSine)
               .OnComplete(std::move(onDone));
    // One routine serves successive ramps, as it reads the shared strength. It starts after the
    // ramp, since with no ramp and a strength of 0 its loop would end at once.
    if (!shaking.IsRunning()) shaking = StartRoutine(Shake());
}

Routine ScreenShake::Shake() {
    // The pass that ends the loop has just used a strength of 0 or less, so it leaves the object
    // at local zero.
    while (ramp.IsPlaying() || shakeStrength > 0) {
        co_await NextFrame();
        const float reach = std::max(shakeStrength, 0.f);
        Object().SetLocalPosition({RandomWithin(reach), RandomWithin(reach), RandomWithin(reach)});
    }
}

}  // namespace wf
