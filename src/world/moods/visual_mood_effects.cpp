#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "world/camera/field_of_view_animation.h"
#include "world/camera/screen_shake.h"
#include "world/moods/material_fade.h"
#include "world/moods/mood_effect.h"

// The effects of a mood that can be seen. Only content names them.
namespace wf {
namespace {

/// Plays the particles on its object. They end with their round, and the last one lives out its time.
class ParticleMoodEffect : public MoodEffect {
    void Awake() override { particles = GetComponent<ParticleSystem>(); }

    void Play() override {
        ending.Stop();
        particles->SetLooping(true);
        particles->Play();
    }

    void Cancel() override {
        particles->SetLooping(false);
        ending = StartRoutine(StopWithLastParticle());
    }

    Routine StopWithLastParticle() {
        while (particles->IsPlaying()) co_await NextFrame();
        Stop();
    }

    Handle<ParticleSystem> particles;
    RoutineHandle ending;
};

/// Eases something of the camera in and out. That has one ramp for all effects, so a later effect's ramp drops this
/// one's callback: the ending goes by the clock instead.
class CameraRampMoodEffect : public MoodEffect {
    virtual void RampIn() = 0;
    /// Gives the longest that it can take, in seconds.
    virtual float RampOut() = 0;

    void Play() override {
        ending.Stop();
        RampIn();
    }

    void Cancel() override { ending = StartRoutine(StopAfter(RampOut())); }

    Routine StopAfter(float seconds) {
        co_await WaitForSeconds(seconds);
        Stop();
    }

    RoutineHandle ending;
};

class ShakeMoodEffect : public CameraRampMoodEffect {
public:
    void Describe(Fields& f) override {
        f("shakeInData", shakeInData);
        f("shakeOutData", shakeOutData);
    }

private:
    void Awake() override { screenShake = Object().GetComponentInParent<ScreenShake>(); }
    void RampIn() override { screenShake->ShakeIn(shakeInData); }

    float RampOut() override {
        screenShake->ShakeOut(shakeOutData);
        return shakeOutData.Duration + shakeOutData.RandomDurationOffset;
    }

    ScreenShake::ShakeData shakeInData;
    ScreenShake::ShakeData shakeOutData;
    Handle<ScreenShake> screenShake;
};

class AnimateFieldOfViewEffect : public CameraRampMoodEffect {
public:
    void Describe(Fields& f) override {
        f("fieldOfViewAnimateInData", fieldOfViewAnimateInData);
        f("fieldOfViewAnimateOutData", fieldOfViewAnimateOutData);
    }

private:
    void Awake() override { animation = Object().GetComponentInParent<FieldOfViewAnimation>(); }
    void RampIn() override { animation->AnimateIn(fieldOfViewAnimateInData); }

    float RampOut() override {
        animation->AnimateOut(fieldOfViewAnimateOutData);
        return fieldOfViewAnimateOutData.Duration;
    }

    FieldOfViewAnimation::FieldOfViewAnimateData fieldOfViewAnimateInData;
    FieldOfViewAnimation::FieldOfViewAnimateData fieldOfViewAnimateOutData;
    Handle<FieldOfViewAnimation> animation;
};

/// A short shake now and then. One that has begun outlasts the effect.
class IrregularScreenShakeMoodEffect : public MoodEffect {
public:
    void Describe(Fields& f) override {
        f("randomizedShakeInData", randomizedShakeInData);
        f("randomizedShakeOutData", randomizedShakeOutData);
        f("shakeInterval", shakeInterval);
        f("shakeIntervalRandomized", shakeIntervalRandomized);
    }

private:
    void Awake() override { screenShake = Object().GetComponentInParent<ScreenShake>(); }

    void Play() override {
        shaking.Stop();
        shaking = StartRoutine(ShakeNowAndThen());
    }

    void Cancel() override {
        shaking.Stop();
        Stop();
    }

    Routine ShakeNowAndThen() {
        while (true) {
            co_await WaitForSeconds(shakeInterval + Random::Range(-shakeIntervalRandomized, shakeIntervalRandomized));
            screenShake->ShakeInOut(randomizedShakeInData, randomizedShakeOutData);
        }
    }

    ScreenShake::ShakeData randomizedShakeInData;
    ScreenShake::ShakeData randomizedShakeOutData;
    float shakeInterval = 0;
    float shakeIntervalRandomized = 0;
    Handle<ScreenShake> screenShake;
    RoutineHandle shaking;
};

/// Fades a veil in front of the camera: the `MaterialFade` on or below its object.
class CameraFadeMoodEffect : public MoodEffect {
public:
    void Describe(Fields& f) override {
        f("fadeInData", fadeInData);
        f("fadeOutData", fadeOutData);
    }

private:
    void Awake() override { veil = Object().GetComponentInChildren<MaterialFade>(); }

    void Play() override {
        if (fadeInData.Duration <= 0) return veil->SetAlpha(fadeInData.TargetAlpha);
        veil->SetAlpha(fadeOutData.TargetAlpha);
        Continue();
    }

    void Continue() override { veil->Fade(fadeInData); }

    void Cancel() override {
        veil->SetAlpha(fadeInData.TargetAlpha);
        veil->Fade(fadeOutData, {this, [this] { Stop(); }});
    }

    MaterialFade::FadeData fadeInData;
    MaterialFade::FadeData fadeOutData;
    Handle<MaterialFade> veil;
};

}  // namespace

WF_COMPONENT(ParticleMoodEffect);
WF_COMPONENT(ShakeMoodEffect);
WF_COMPONENT(AnimateFieldOfViewEffect);
WF_COMPONENT(IrregularScreenShakeMoodEffect);
WF_COMPONENT(CameraFadeMoodEffect);

}  // namespace wf
