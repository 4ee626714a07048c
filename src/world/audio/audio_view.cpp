/*
 * Plays one-shot sounds, applies the mute switches to the mixer buses, and runs the city and
 * exercise ambiences. `Initialize` publishes the view in a global slot, from which `Instance` and
 * the button hook fetch it at each use. Each changing value has its own tween: a new volume fade
 * kills the one before it, whereas a city glide is left to finish. City volume and position work
 * on the instance that `Awake` creates, while the exercise instance is made on first use.
 */
#include "world/audio/audio_view.h"

#include <limits>

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_graph.h"
#include "framework/ui/ui_hooks.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

constexpr std::string_view kCityLayersParameter = "Percentage";
constexpr std::string_view kSoundLocationsTag = "CitySoundLocations";
constexpr float kMusicFadeSeconds = 3;
constexpr float kCityFadeSeconds = 1;
constexpr float kCityGlideSeconds = 2;
constexpr float kExerciseFadeSeconds = 3;

struct TheAudioView {
    Handle<AudioView> View;
};

void PlayIfSet(const EventPath& event) {
    if (!event.Text.empty()) Audio::PlayOneShot(event.Text);
}

/// The listener's own place when the scene names none.
Vec3 NearestSoundLocation(Vec3 listener) {
    const auto locations = SceneGraph::Get().FindWithTag(kSoundLocationsTag);
    if (!locations) return listener;
    // Remains the result if the tagged object has no children.
    Vec3 nearest = listener;
    float shortest = std::numeric_limits<float>::max();
    for (const SceneObject* location : locations->Children()) {
        const float distance = glm::distance(location->Position(), listener);
        // On a tie the earlier child stays: at distances 5, 3 and 3 the second one is chosen.
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = location->Position();
    }
    return nearest;
}

}  // namespace

WF_COMPONENT(AudioView);

Ptr<AudioView> AudioView::Instance() {
    return Global<TheAudioView>().View.Get();
}

void AudioView::Describe(Fields& f) {
    f("buttonEvent", buttonEvent);
    f("cityAmbienceEvent", cityAmbienceEvent);
    f("tutorialStepCompletedEvent", tutorialStepCompletedEvent);
    f("exerciseAmbianceEvent", exerciseAmbianceEvent);
}

// Prepares the instance without starting it; the first `UpdateCityLayers` does that. The initial
// volume of 0 lets the sound fade in from silence.
void AudioView::Awake() {
    if (cityAmbienceEvent.Text.empty()) return;
    cityAmbienceEventInstance = Audio::CreateInstance(cityAmbienceEvent.Text);
    cityAmbienceEventInstance.SetParameter(kCityLayersParameter, 0);
    cityAmbienceEventInstance.SetVolume(currentCityVolume);
}

void AudioView::Initialize() {
    Global<TheAudioView>().View = this;
    // Captures nothing and looks the view up at each call, so the hook does not hold on to a
    // particular view.
    Global<UIHooks>().PlayButtonSound = [] {
        if (const auto audio = Instance()) audio->PlayButtonSound();
    };
}

void AudioView::PlayButtonSound() const {
    PlayIfSet(buttonEvent);
}

void AudioView::PlayTutorialStepCompletedSound() const {
    PlayIfSet(tutorialStepCompletedEvent);
}

void AudioView::PlayAudioEvent(const std::string& eventName, bool withPrefix) const {
    // Without the prefix, "ui/click" is played as "event:/ui/click".
    Audio::PlayOneShot(withPrefix ? eventName : "event:/" + eventName);
}

void AudioView::SetMuteSettings() {
    const auto gameState = gameStateModelRef->Get();
    if (!gameState) return;
    muteMusic = gameState->MusicMuted;
    muteSFX = gameState->SFXMuted;
    ApplyMutes();
}

void AudioView::ToggleMusic() {
    // Flips even with no game state loaded. The choice is then held by this view alone, until
    // `SetMuteSettings` reads a loaded state over it.
    muteMusic = !muteMusic;
    if (const auto gameState = gameStateModelRef->Get()) gameState->MusicMuted = muteMusic;
    ApplyMutes();
}

void AudioView::ToggleSFX() {
    muteSFX = !muteSFX;
    if (const auto gameState = gameStateModelRef->Get()) gameState->SFXMuted = muteSFX;
    ApplyMutes();
}

// One music switch covers both music buses, although `SetMusicVolume` changes the game bus alone.
void AudioView::ApplyMutes() const {
    Audio::GetBus(MUSIC_GAME_BUS).SetMuted(muteMusic);
    Audio::GetBus(MUSIC_EXERCISE_BUS).SetMuted(muteMusic);
    Audio::GetBus(SFX_BUS).SetMuted(muteSFX);
}

void AudioView::SetMusicVolume(float volume, bool instant) {
    // Killed ahead of both branches, since a fade still running would overwrite an instant volume
    // at its next step.
    musicVolumeTween.Kill();
    AudioBus& bus = Audio::GetBus(MUSIC_GAME_BUS);
    if (instant) return bus.SetVolume(volume);
    // Starts from the bus's present volume, so a fade interrupted at 0.4 continues from 0.4. The
    // lambda keeps a reference to the bus, which must outlive the tween.
    musicVolumeTween = Tween::Float(this, bus.Volume(), volume, kMusicFadeSeconds,
                                    {this, [&bus](float value) { bus.SetVolume(value); }});
}

void AudioView::UpdateCityLayers(float percentage) {
    // Compares with the volume asked for, not the one reached. Repeated calls during the rise thus
    // leave the fade alone and do not start its second over again.
    if (currentCityVolume != 1) UpdateCityVolume(1);
    cityAmbienceEventInstance.SetParameter(kCityLayersParameter, percentage);
    if (!cityAmbienceEventInstance.IsPlaying()) cityAmbienceEventInstance.Start();
}

// Fading to 0 does not stop the instance; it plays on silently, and a later call can raise it
// again.
void AudioView::UpdateCityVolume(float volume) {
    cityVolumeTween.Kill();
    cityVolumeTween = Tween::Float(this, cityAmbienceEventInstance.Volume(), volume, kCityFadeSeconds,
                                   {this, [this](float value) { cityAmbienceEventInstance.SetVolume(value); }});
    currentCityVolume = volume;
}

void AudioView::FindNearestCitySoundLocation() {
    // During a glide the sound has not yet reached `ambienceWantedPos`. Starting anew from there,
    // as the next line does, would make it jump.
    if (cityGlide.IsPlaying()) return;
    // The last glide ended here, so the new one begins where the sound is. The very first begins
    // at the origin.
    ambienceCurrentPos = ambienceWantedPos;
    ambienceWantedPos = NearestSoundLocation(Camera::Main()->Object().Position());
    cityGlide = Tween::Float(this, 0, 1, kCityGlideSeconds, {this, &AudioView::SetCityAmbiencePosition});
}

void AudioView::SetCityAmbiencePosition(float lerp) {
    cityAmbienceEventInstance.SetPosition(Lerp(ambienceCurrentPos, ambienceWantedPos, lerp));
}

void AudioView::StartExerciseAmbiance() {
    if (exerciseAmbianceEvent.Text.empty()) return;
    // Made once and kept after `StopExerciseAmbiance`, so later exercises use the same instance.
    if (!exerciseAmbienceEventInstance.IsValid()) {
        exerciseAmbienceEventInstance = Audio::CreateInstance(exerciseAmbianceEvent.Text);
    }
    // Still fading away from the last exercise, it rises again from where it is, for a drop to silence would click.
    const bool audible = exerciseAmbienceEventInstance.IsPlaying();
    if (!audible) exerciseAmbienceEventInstance.SetVolume(0);
    exerciseAmbienceEventInstance.Start();
    exerciseAmbianceWanted = true;
    // If the sound is still audible at 0.4 it rises from 0.4 to 1, otherwise from 0 to 1; both
    // take the full fade time.
    FadeExerciseAmbiance(audible ? exerciseAmbienceEventInstance.Volume() : 0, 1);
}

void AudioView::StopExerciseAmbiance() {
    if (!exerciseAmbienceEventInstance.IsValid()) return;
    // Cleared before the fade, so `IsExerciseAmbiancePlaying` is already false while the sound
    // dies away.
    exerciseAmbianceWanted = false;
    FadeExerciseAmbiance(exerciseAmbienceEventInstance.Volume(), 0).OnComplete({this, [this] {
                                                                                    exerciseAmbienceEventInstance.Stop(
                                                                                        StopMode::AllowFadeOut);
                                                                                }});
}

// One fade at a time, so that the end of one exercise cannot stop the next.
Tween AudioView::FadeExerciseAmbiance(float from, float to) {
    exerciseFade.Kill();
    exerciseFade = Tween::Float(this, from, to, kExerciseFadeSeconds,
                                {this, [this](float value) { exerciseAmbienceEventInstance.SetVolume(value); }});
    // Handed back so that `StopExerciseAmbiance` can attach its stop to the end of the fade.
    return exerciseFade;
}

}  // namespace wf
