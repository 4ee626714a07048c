/*
 * Makes objects bob and sway on sine waves, and hurries them for a while on request. Awake notes
 * the resting place or rotation and varies each swing at random; Update then writes the resting
 * value plus the swing of the moment, so offsets do not pile up. A boost changes only BoostedTime,
 * which is added to the age.
 */
#include "world/ambient/floating_effects.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace wf {
namespace {

constexpr float kLeast = 0.01f;
constexpr float kMostMovement = 2;
constexpr float kMostDegrees = 10;
constexpr float kMostRotationSpeed = 5;
constexpr float kBoostVariation = 0.4f;

float Spread(float reach) {
    return Random::Range(-reach, reach);
}

float Varied(float value, float reach, float most) {
    // The lower bound matters most for an amplitude, which Oscillation::At divides by. A value of
    // 0.2 with a spread of -0.5 would be -0.3, and becomes 0.01.
    return std::clamp(value + Spread(reach), kLeast, most);
}

Tween Hurry(const Owner* owner, Oscillation& swing, float seconds, float duration) {
    // BoostedTime stays at its end value, so the swing never runs back. A boost of 2 seconds over
    // a duration of 1 moves the swing on by 3 in that second. The swing is captured by reference
    // and has to outlive the tween.
    return Tween::Float(owner, swing.BoostedTime, swing.BoostedTime + seconds, duration,
                        {owner, [&swing](float time) { swing.BoostedTime = time; }});
}

}  // namespace

WF_COMPONENT(FloatingMovementEffect);
WF_COMPONENT(FloatingRotationEffect);

float Oscillation::At(float seconds) const {
    // Dividing by the amplitude makes Speed the top speed, however wide the swing. With a speed of
    // 1 and an amplitude of 0.5 the angle grows by 2 radians a second, and 0.5 times 2 is 1 again.
    return Amplitude * std::sin(Phase + Speed / Amplitude * (seconds + BoostedTime));
}

void FloatingMovementEffect::Describe(Fields& f) {
    f("yMovementAmplitude", height.Amplitude);
    f("yMovementSpeed", height.Speed);
    f("boostSpeedAmount", boostSpeedAmount);
    f("boostSpeedDuration", boostSpeedDuration);
    f("randomizedStartOffset", randomizedStartOffset);
    f("randomizedAmplitudeOffset", randomizedAmplitudeOffset);
    f("randomizedSpeedOffset", randomizedSpeedOffset);
}

// The place is kept locally, so that whatever carries the object can still move.
void FloatingMovementEffect::Awake() {
    initialPosition = Object().LocalPosition();
    // Uses the speed as it was set, before the line below varies it.
    height.Phase = Spread(height.Speed * randomizedStartOffset);
    height.Amplitude = Varied(height.Amplitude, randomizedAmplitudeOffset, kMostMovement);
    height.Speed = Varied(height.Speed, randomizedSpeedOffset, kMostMovement);
}

void FloatingMovementEffect::Update() {
    age += Time::DeltaTime();
    Object().SetLocalPosition(initialPosition + kUp * height.At(age));
}

void FloatingMovementEffect::TemporaryBoost() {
    // Cuts off a running boost. The new one goes on from the BoostedTime reached so far, so the
    // object does not jump.
    Tween::KillAll(this);
    Hurry(this, height, boostSpeedAmount, boostSpeedDuration).SetEase(Ease::OutSine);
}

void FloatingRotationEffect::Describe(Fields& f) {
    f("xRotationAmplitude", axes[0].Amplitude);
    f("xRotationSpeed", axes[0].Speed);
    f("yRotationAmplitude", axes[1].Amplitude);
    f("yRotationSpeed", axes[1].Speed);
    f("zRotationAmplitude", axes[2].Amplitude);
    f("zRotationSpeed", axes[2].Speed);
    f("boostSpeedAmount", boostSpeedAmount);
    f("boostSpeedDuration", boostSpeedDuration);
    f("randomizedStartAmount", randomizedStartAmount);
    f("randomizedAmplitudeOffset", randomizedAmplitudeOffset);
    f("randomizedSpeedOffset", randomizedSpeedOffset);
}

void FloatingRotationEffect::Awake() {
    initialRotation = Object().LocalEulerAngles();
    for (Oscillation& axis : axes) {
        axis.Phase = Spread(axis.Speed * randomizedStartAmount);
        axis.Amplitude = Varied(axis.Amplitude, randomizedAmplitudeOffset, kMostDegrees);
        axis.Speed = Varied(axis.Speed, randomizedSpeedOffset, kMostRotationSpeed);
    }
}

void FloatingRotationEffect::Update() {
    age += Time::DeltaTime();
    Object().SetLocalEulerAngles(initialRotation + Vec3(axes[0].At(age), axes[1].At(age), axes[2].At(age)));
}

void FloatingRotationEffect::TemporaryBoost() {
    // Done once before the loop; inside it, each axis would end the tween just started for the one
    // before.
    Tween::KillAll(this);
    for (Oscillation& axis : axes) {
        // Each axis draws its own factor from 0.6 to 1.4, so a boost of 2 becomes 1.2 to 2.8
        // seconds and the axes do not hurry in step.
        Hurry(this, axis, boostSpeedAmount * (1 + Spread(kBoostVariation)), boostSpeedDuration).SetEase(Ease::OutCirc);
    }
}

}  // namespace wf
