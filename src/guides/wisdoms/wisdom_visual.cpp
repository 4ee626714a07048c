/*
 * Plays the pigeon figure's sounds, particles, clips and movements. Open and Close switch the lit
 * look on and off, with a routine that leads from the "Switch" clip to "On"; Coo is limited by a
 * time-out and by visibility. Flights aim at heights measured from the position stored in Awake,
 * and each new flight first stops the one under way.
 */
#include "guides/wisdoms/wisdom_visual.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/helpers/renderer_visibility.h"

namespace wf {

WF_COMPONENT(WisdomVisual);

namespace {

constexpr float kCooDelay = 1;
constexpr float kFlightHeight = 3;
constexpr float kFlightSeconds = 6;
constexpr float kCrouchSeconds = 1;
constexpr float kDiscoverSeconds = 0.5f;
constexpr float kDiscoveredScale = 0.3f;

// The effects are optional, so a missing particle system is passed over.
void Play(ParticleSystem* particles) {
    if (particles) particles->Play();
}

}  // namespace

void WisdomVisual::Describe(Fields& f) {
    f("CooEvent", CooEvent);
    f("positiveGongFX", positiveGongFX);
    f("wisdomAnimation", wisdomAnimation);
    f("lookAtLocation", lookAtLocation);
    f("switchParticle", switchParticle);
    f("onParticle", onParticle);
    f("visibility", visibility);
    f("onVisual", onVisual);
    f("onPigeon", onPigeon);
    f("cooTimeOut", cooTimeOut);
}

void WisdomVisual::Awake() {
    Visibility = visibility;
    // Lets the first coo through at once: at real time 5 with a time-out of 90, 5 + 90 = 95 is not
    // below 90.
    lastCooTime = -cooTimeOut;
    if (onVisual) onVisual->SetActive(false);
    startingPosition = Object().Position();
}

// The lit object's own active flag is the only record of being lit, so a figure without that
// object never counts as on.
bool WisdomVisual::IsOn() const {
    return onVisual && onVisual->IsActiveSelf();
}

void WisdomVisual::Open() {
    switching = StartRoutine(SwitchOn());
    if (!positiveGongFX.empty()) Audio::PlayOneShot(positiveGongFX, Object().Position());
    Play(switchParticle.Get());
    Play(onParticle.Get());
    if (onVisual) onVisual->SetActive(true);
}

Routine WisdomVisual::SwitchOn() {
    if (!wisdomAnimation) co_return;
    const Ptr<AnimationClip> clip = wisdomAnimation->Clip("Switch");
    if (clip) clip->SetTime(0);
    wisdomAnimation->Play("Switch");
    // Waits out the switching clip before "On" takes over; without a clip the wait is zero.
    co_await WaitForSeconds(clip ? clip->Length() : 0);
    wisdomAnimation->Play("On");
}

void WisdomVisual::Close() {
    // Passing this check also means that onVisual exists, which the code below relies on.
    if (!IsOn()) return;
    // Otherwise a routine still waiting for "Switch" to end would play "On" over the "Off" clip.
    switching.Stop();
    onVisual->SetActive(false);
    if (wisdomAnimation) {
        if (const Ptr<AnimationClip> clip = wisdomAnimation->Clip("Off")) clip->SetTime(0);
        wisdomAnimation->Play("Off");
    }
    Play(switchParticle.Get());
    if (onParticle) onParticle->Stop();
}

void WisdomVisual::Coo() {
    const double now = Time::RealTime();
    if (now - lastCooTime < cooTimeOut) return;
    // Checked before the time is stored, so a coo refused because nobody sees the figure does not
    // use up the time-out.
    if (!Visibility || !Visibility->IsInView()) return;
    lastCooTime = now;
    StartRoutine(CooRoutine());
}

Routine WisdomVisual::CooRoutine() {
    co_await WaitForSeconds(kCooDelay);
    if (!CooEvent.empty()) Audio::PlayOneShot(CooEvent, Object().Position());
    // A puff of the chest, then a bob: times from the sound on.
    SetHeightScale(1.3f, 0.6f);
    // Each wait covers the tween before it: 0.6 s to swell, 0.4 s back plus 0.3 s of rest, 0.3 s
    // up to 1.2 plus 0.1 s of rest, then 0.6 s down. The whole movement ends 2.3 s after the
    // sound, at scale 1.
    co_await WaitForSeconds(0.6f);
    Tween::Scale(&Object(), Vec3(1), 0.4f);
    co_await WaitForSeconds(0.7f);
    Tween::Scale(&Object(), Vec3(1.2f), 0.3f);
    co_await WaitForSeconds(0.4f);
    Tween::Scale(&Object(), Vec3(1), 0.6f);
}

void WisdomVisual::SetHeightScale(float height, float seconds) {
    // Width and depth are read at the call and kept as targets, so only the height is meant to
    // change.
    const Vec3 scale = Object().LocalScale();
    Tween::Scale(&Object(), Vec3(scale.x, height, scale.z), seconds);
}

void WisdomVisual::SetDiscovered() {
    if (wisdomAnimation) wisdomAnimation->CrossFade("Off", kDiscoverSeconds);
    if (onPigeon) Tween::Scale(onPigeon.Get(), Vec3(kDiscoveredScale), kDiscoverSeconds);
    Play(onParticle.Get());
}

// Both are needed: during the crouch only the routine is pending, and once the bird rises only the
// tween is. A crouch left running would start a climb in the middle of a descent.
void WisdomVisual::StopMoving() {
    flying.Stop();
    flight.Kill();
}

void WisdomVisual::FlyUp() {
    StopMoving();
    flying = StartRoutine(FlyUpRoutine());
}

Routine WisdomVisual::FlyUpRoutine() {
    SetHeightScale(0.8f, kCrouchSeconds);
    co_await WaitForSeconds(kCrouchSeconds);
    SetHeightScale(1, 0.1f);
    // The target is absolute, so repeated calls do not add up: from a starting height of 2 the
    // bird climbs to 5 and FlyDown returns it to 2.
    flight = Tween::Move(&Object(), Axis::Y, startingPosition.y + kFlightHeight, kFlightSeconds);
}

void WisdomVisual::FlyDown() {
    StopMoving();
    flight = Tween::Move(&Object(), Axis::Y, startingPosition.y, kFlightSeconds);
}

}  // namespace wf
