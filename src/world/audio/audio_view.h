#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_event.h"
#include "framework/core/view.h"

namespace wf {

struct GameStateModel;

/// The game's own layer over the mixer: the player's mute switches, one-shots, and the two long ambiences. An event
/// that is left empty is silent.
class AudioView : public View {
public:
    static constexpr std::string_view MUSIC_GAME_BUS = "bus:/Music/Game";
    static constexpr std::string_view MUSIC_EXERCISE_BUS = "bus:/Music/Exercise";
    static constexpr std::string_view SFX_BUS = "bus:/SFX";

    /// Null until start-up has made the view, which then stays for the whole run.
    static Ptr<AudioView> Instance();

    void Describe(Fields& f) override;
    void Initialize() override;

    void PlayButtonSound() const;
    void PlayTutorialStepCompletedSound() const;
    /// `withPrefix` says that the name already begins with "event:/".
    void PlayAudioEvent(const std::string& eventName, bool withPrefix) const;

    bool IsMusicMuted() const { return muteMusic; }
    bool IsSFXMuted() const { return muteSFX; }
    /// Takes both switches from the game state, if one is loaded.
    void SetMuteSettings();
    /// These store the switch in the game state, if one is loaded.
    void ToggleMusic();
    void ToggleSFX();
    void SetMusicVolume(float volume, bool instant);

    /// Brings the city's hum to full volume, with that share (0..1) of its livelier layers.
    void UpdateCityLayers(float percentage);
    void UpdateCityVolume(float volume);
    /// Glides the hum to the child of the object tagged "CitySoundLocations" that is nearest to the camera, unless it
    /// is still gliding.
    void FindNearestCitySoundLocation();

    void StartExerciseAmbiance();
    void StopExerciseAmbiance();
    /// Started and not yet asked to stop.
    bool IsExerciseAmbiancePlaying() const { return exerciseAmbianceWanted; }

private:
    void Awake() override;
    void ApplyMutes() const;
    void SetCityAmbiencePosition(float lerp);
    Tween FadeExerciseAmbiance(float from, float to);

    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    bool exerciseAmbianceWanted = false;

    EventPath buttonEvent;
    EventPath cityAmbienceEvent;
    EventPath tutorialStepCompletedEvent;
    EventPath exerciseAmbianceEvent;

    bool muteMusic = false;
    bool muteSFX = false;
    Tween musicVolumeTween;

    EventInstance cityAmbienceEventInstance;
    /// The volume that was last asked for.
    float currentCityVolume = 0;
    Tween cityVolumeTween;
    Vec3 ambienceCurrentPos{0};
    Vec3 ambienceWantedPos{0};
    Tween cityGlide;

    EventInstance exerciseAmbienceEventInstance;
    Tween exerciseFade;
};

}  // namespace wf
