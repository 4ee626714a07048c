#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace wf {

/// Plays one clip, until it ends or the source is disabled.
class AudioSource : public Component {
public:
    /// From the beginning. Without a clip nothing plays.
    void Play();
    void Stop() { instance.Stop(StopMode::Immediate); }
    bool IsPlaying() const { return instance.IsPlaying(); }

    /// Stops what is playing.
    void SetClip(Asset<AudioClip> value);
    bool Loops() const { return loop; }
    /// What is playing starts again.
    void SetLoop(bool value);
    float Volume() const { return volume; }
    void SetVolume(float value);

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    Asset<AudioClip> clip;
    std::string bus = "bus:/SFX";
    float volume = 1;
    /// As for a layer of an event.
    float reach = 0;
    bool loop = false;
    bool playOnEnable = true;
    EventInstance instance;
};

}  // namespace wf
