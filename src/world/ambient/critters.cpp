/*
 * Shows critters, moves them and answers taps on them. The base class switches the visual on and
 * off and plays the punch and the particles; the derived classes start an endless routine from
 * Show and stop the old one first, so that two never run side by side. Awake has to come before
 * Show, since it finds the animator and notes the place that bounds the wandering.
 */
#include "world/ambient/critters.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"

namespace wf {
namespace {

constexpr float kPunchScale = 1.2f;
constexpr float kPunchSeconds = 2;
constexpr int kPunchVibrato = 7;
constexpr float kShortestSecondPause = 1;
constexpr float kLongestSecondPause = 4;
constexpr float kArrivalDistance = 0.1f;

Vec2 RandomInUnitCircle() {
    const float angle = Random::Range(0.f, 2 * kPi);
    // The square root spreads the points evenly over the disc; without it they would crowd at the
    // centre. A value of 0.25 gives a radius of 0.5, so a quarter of the points fall in the inner
    // quarter of the area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Value());
}

}  // namespace

WF_COMPONENT(AnimatedCritterVisual);
WF_COMPONENT(RandomMoveCritterVisual);

void BaseCritterVisual::Describe(Fields& f) {
    f("visual", visual);
    f("spawnParticles", spawnParticles);
    f("doShowAutomatically", doShowAutomatically);
    f("currentAreaOnly", currentAreaOnly);
}

void BaseCritterVisual::Awake() {
    anim = Object().GetComponentInChildren<Animator>(Inactive::Include);
    // The collider sits on the visual itself, because OnSimpleTap compares the picked object with
    // exactly that one.
    visual->AddComponent<SphereCollider>();
    Gestures::Events().SimpleTap.AddListener(this, &BaseCritterVisual::OnSimpleTap);
}

void BaseCritterVisual::Start() {
    if (doShowAutomatically) Show(false);
}

void BaseCritterVisual::Show(bool showParticles) {
    visual->SetActive(true);
    if (showParticles) SpawnParticles();
}

void BaseCritterVisual::Hide() {
    visual->SetActive(false);
}

void BaseCritterVisual::OnSimpleTap(const Gesture& gesture) {
    if (gesture.PickedObject.Get() != visual.Get() || !visual->IsActiveInHierarchy()) return;
    // An earlier punch may still be in mid-swing. It is ended first, so that it cannot write the
    // scale again, and the reset then gives the new punch a clean base of 1.
    Tween::KillAll(visual.Get());
    visual->SetLocalScale(Vec3(1));
    Tween::PunchScale(visual.Get(), Vec3(kPunchScale), kPunchSeconds, kPunchVibrato);
    SpawnParticles();
    OnTap();
}

void BaseCritterVisual::SpawnParticles() const {
    if (spawnParticles) spawnParticles->Instantiate(visual.Get());
}

void AnimatedCritterVisual::Describe(Fields& f) {
    BaseCritterVisual::Describe(f);
    f("secondAnimationName", secondAnimationName);
}

void AnimatedCritterVisual::Show(bool showParticles) {
    BaseCritterVisual::Show(showParticles);
    if (!anim) return;
    // So that neighbours do not move in step.
    anim->Clip()->SetTime(Random::Value());
    if (anim->ClipCount() < 2) return;
    // A layer of its own lets the second clip play over the first instead of taking its place.
    anim->Clip(secondAnimationName)->SetLayer(1);
    secondaryLoop.Stop();
    secondaryLoop = StartRoutine(RepeatSecondAnimation());
}

Routine AnimatedCritterVisual::RepeatSecondAnimation() {
    while (true) {
        anim->Play(secondAnimationName);
        // The pause of 1 to 4 seconds runs from the start of the clip, not from its end.
        co_await WaitForSeconds(Random::Range(kShortestSecondPause, kLongestSecondPause));
    }
}

void RandomMoveCritterVisual::Describe(Fields& f) {
    BaseCritterVisual::Describe(f);
    f("movementSpeed", movementSpeed);
    f("lookAtSpeed", lookAtSpeed);
    f("moveRadius", moveRadius);
    f("maxMoveRect", maxMoveRect);
    f("minMaxWaitTime", minMaxWaitTime);
    f("keepUpright", keepUpright);
    f("flyingAnimation", flyingAnimation);
}

void RandomMoveCritterVisual::Awake() {
    BaseCritterVisual::Awake();
    originalPosition = visual->Position();
}

void RandomMoveCritterVisual::Show(bool showParticles) {
    BaseCritterVisual::Show(showParticles);
    Rest(0);
}

void RandomMoveCritterVisual::Hide() {
    BaseCritterVisual::Hide();
    wandering.Stop();
}

void RandomMoveCritterVisual::Rest(float seconds) {
    // Dropping the routine also drops the target it was heading for, so a tap makes the critter
    // choose a new one.
    wandering.Stop();
    wandering = StartRoutine(Wander(seconds));
}

Routine RandomMoveCritterVisual::Wander(float pause) {
    while (true) {
        co_await WaitForSeconds(pause);
        const Vec3 target = PickTarget();
        if (anim && !anim->IsPlaying()) anim->Play();
        while (!StepTowards(target)) co_await NextFrame();
        if (anim && !flyingAnimation) anim->Stop();
        pause = Random::Range(minMaxWaitTime.x, minMaxWaitTime.y);
    }
}

Vec3 RandomMoveCritterVisual::PickTarget() const {
    const Vec2 step = RandomInUnitCircle() * moveRadius;
    const Vec3 reach = maxMoveRect / 2.f;
    // The step starts from the present place, but the box lies round the waking place. With a
    // maxMoveRect of 1 the reach is 0.5, so a critter at 0.4 with a step of 0.3 is held at 0.5.
    // Height and depth share one random number.
    return glm::clamp(visual->Position() + Vec3(step.x, step.y, step.y), originalPosition - reach,
                      originalPosition + reach);
}

bool RandomMoveCritterVisual::StepTowards(Vec3 target) {
    const Vec3 way = target - visual->Position();
    const float distance = glm::length(way);
    // Returning here also keeps the division by the distance below away from zero.
    if (distance < kArrivalDistance) return true;

    const Vec3 heading = keepUpright ? Vec3(way.x, 0, way.z) : way;
    // An upright critter whose target is straight above or below has no heading left, and keeps
    // its rotation.
    if (heading != Vec3(0)) {
        visual->SetRotation(Slerp(visual->Rotation(), LookRotation(heading), lookAtSpeed * Time::DeltaTime()));
    }
    // Never past the target: in a long frame it would swing to and fro for ever.
    visual->SetPosition(visual->Position() + way * std::min(movementSpeed * Time::DeltaTime() / distance, 1.f));
    return false;
}

}  // namespace wf
