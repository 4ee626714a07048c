#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/event_emitter.h"
#include "world/audio/sound_emitter.h"
#include "world/moods/mood_effect.h"

// The effects of a mood that can be heard. Only content names them.
namespace wf {
namespace {

/// Loops a clip through the `SoundEmitter` on its object, and fades it in and out.
class AudioSourcePlayerEffect : public MoodEffect {
public:
    void Describe(Fields& f) override {
        f("audioSource", audioSource);
        f("fadeInDuration", fadeInDuration);
        f("fadeOutDuration", fadeOutDuration);
    }

private:
    void Awake() override { soundEmitter = GetComponent<SoundEmitter>(); }

    void Play() override {
        soundEmitter->PlayLoop(*audioSource, LoopName());
        LerpVolume(1, fadeInDuration);
    }

    void Cancel() override { LerpVolume(0, fadeOutDuration).OnComplete({this, &AudioSourcePlayerEffect::Stop}); }

    void Stop() override {
        soundEmitter->StopLoop(LoopName());
        MoodEffect::Stop();
    }

    const std::string& LoopName() const { return audioSource->Object().Name(); }

    Tween LerpVolume(float volume, float duration) {
        glide.Kill();
        glide = Tween::Property(soundEmitter, &SoundEmitter::Volume, &SoundEmitter::SetVolume, volume, duration);
        return glide.SetEase(Ease::Linear);
    }

    Handle<AudioSource> audioSource;
    float fadeInDuration = 3;
    float fadeOutDuration = 3;
    Handle<SoundEmitter> soundEmitter;
    Tween glide;
};

/// Plays the event of the `EventEmitter` on its object, by the shared emitter of that event if there is one already.
class AudioEventThrowerEffect : public MoodEffect {
    void Awake() override {
        sharedContainer = Object().GetComponentInParent<SharedAudioEmitterContainer>();
        const auto own = GetComponent<EventEmitter>();
        if (!sharedContainer || !own) return;
        if (!sharedContainer->FindEmitter(own->Path())) sharedContainer->AddEmitter(*own);
        emitter = sharedContainer->FindEmitter(own->Path());
    }

    void Play() override {
        if (emitter) emitter->Play();
    }

    void Cancel() override {
        if (emitter) emitter->Stop();
        Stop();
    }

    void Stop() override {
        if (emitter) sharedContainer->RemoveEmitter(*emitter);
        MoodEffect::Stop();
    }

    Handle<SharedAudioEmitterContainer> sharedContainer;
    Handle<EventEmitter> emitter;
};

/// Glides the parameters of shared emitters to the values of the `ParameterTrigger` on its object, whose own targets
/// only say which events are meant. The values stay when the effect ends.
class AudioParameterTriggerEffect : public MoodEffect {
public:
    void Describe(Fields& f) override { f("fadeTimeInSeconds", fadeTimeInSeconds); }

private:
    using Values = std::vector<ParameterTrigger::EmitterReference>;

    void Awake() override {
        trigger = GetComponent<ParameterTrigger>();
        const auto sharedContainer = Object().GetComponentInParent<SharedAudioEmitterContainer>();
        for (auto& reference : trigger->Emitters) {
            if (!sharedContainer || !reference.Target) continue;
            if (const auto shared = sharedContainer->FindEmitter(reference.Target->Path())) reference.Target = shared;
        }
        targetValues = trigger->Emitters;
    }

    void Play() override {
        glide.Kill();
        startValues = PresentValues();
        glide = Tween::Float(this, 0, 1, fadeTimeInSeconds, {this, &AudioParameterTriggerEffect::LerpParameters})
                    .SetEase(Ease::Linear);
    }

    void Cancel() override {
        glide.Kill();
        Stop();
    }

    /// A parameter that its emitter has never been given starts at the trigger's value.
    Values PresentValues() const {
        Values values = trigger->Emitters;
        for (auto& [emitter, parameters] : values) {
            if (!emitter) continue;
            for (AudioParameter& parameter : parameters) {
                const auto present = std::ranges::find(emitter->Parameters(), parameter.Name, &AudioParameter::Name);
                if (present != emitter->Parameters().end()) parameter.Value = present->Value;
            }
        }
        return values;
    }

    void LerpParameters(float t) {
        for (size_t i = 0; i < targetValues.size(); ++i) {
            for (size_t j = 0; j < targetValues[i].Parameters.size(); ++j) {
                trigger->Emitters[i].Parameters[j].Value =
                    Lerp(startValues[i].Parameters[j].Value, targetValues[i].Parameters[j].Value, t);
            }
        }
        trigger->TriggerParameters();
    }

    float fadeTimeInSeconds = 1;
    Handle<ParameterTrigger> trigger;
    Values startValues;
    Values targetValues;
    Tween glide;
};

}  // namespace

WF_COMPONENT(AudioSourcePlayerEffect);
WF_COMPONENT(AudioEventThrowerEffect);
WF_COMPONENT(AudioParameterTriggerEffect);

}  // namespace wf
