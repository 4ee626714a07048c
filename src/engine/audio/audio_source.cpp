/*
 * Plays a single clip by wrapping it in an event made on the spot, so it takes the same route as
 * any other event.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_event.h"

namespace wf {

void AudioSource::Describe(Fields& f) {
    f("clip", clip);
    f("bus", bus);
    f("volume", volume);
    f("reach", reach);
    f("loop", loop);
    f("playOnEnable", playOnEnable);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    AudioEvent event{.Bus = bus, .Loop = loop, .Layers = {{.Clip = clip, .Reach = reach}}};
    instance = EventInstance(std::make_shared<AudioEvent>(std::move(event)));
    // The volume goes on the instance, not the layer, so `SetVolume` can change it while the clip
    // plays.
    instance.SetVolume(volume);
    instance.SetPosition(Object().Position());
    instance.Start();
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::SetLoop(bool value) {
    // The loop flag is fixed in the event that `Play` builds, so a change needs a restart.
    // `exchange` stores the new value before `Play` reads it.
    if (std::exchange(loop, value) != value && IsPlaying()) Play();
}

void AudioSource::SetVolume(float value) {
    volume = value;
    instance.SetVolume(value);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    instance.SetPosition(Object().Position());
}

WF_COMPONENT(AudioSource);

}  // namespace wf
