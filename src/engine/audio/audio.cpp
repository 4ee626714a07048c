/*
 * Turns the public audio calls into changes of a shared `Playback` and calls on the global
 * `Mixer`. Copies of an `EventInstance` share one `Playback`: most setters just write its fields,
 * and `Start` hands it to the mixer. `Audio::Update` places the listener and then advances the
 * mixer by unscaled time, so sounds do not follow the game's time scale.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace wf {

EventInstance::EventInstance(std::shared_ptr<const AudioEvent> event) {
    if (!event) return;
    playback = std::make_shared<Playback>();
    // Copied, so that `SetParameter` changes this playing alone and not the event that others
    // share. It must come before the move below, which empties `event`.
    playback->Parameters = event->Parameters;
    playback->Event = std::move(event);
}

bool EventInstance::IsPlaying() const {
    return playback && playback->State == PlaybackState::Playing;
}

void EventInstance::Start() {
    if (playback) Global<Mixer>().Start(playback);
}

void EventInstance::Stop(StopMode mode) {
    // Without this check, a stop with fade-out would put a stopped sound back to `Stopping`. One
    // that is already fading can still be cut off with `Immediate`.
    if (!playback || playback->State == PlaybackState::Stopped) return;
    playback->State = mode == StopMode::Immediate ? PlaybackState::Stopped : PlaybackState::Stopping;
}

float EventInstance::Volume() const {
    return playback ? playback->Volume : 0;
}

void EventInstance::SetVolume(float volume) {
    if (playback) playback->Volume = std::max(volume, 0.f);
}

float EventInstance::Parameter(std::string_view name) const {
    const AudioParameter* parameter = playback ? playback->FindParameter(name) : nullptr;
    return parameter ? parameter->Value : 0;
}

void EventInstance::SetParameter(std::string_view name, float value) {
    if (!playback) return;
    if (AudioParameter* parameter = playback->FindParameter(name)) {
        parameter->Value = value;
    } else {
        Log::Error("The audio event has no parameter \"{}\"", name);
    }
}

Vec3 EventInstance::Position() const {
    return playback ? playback->Position : Vec3();
}

void EventInstance::SetPosition(Vec3 position) {
    if (playback) playback->Position = position;
}

EventInstance Audio::CreateInstance(std::string_view path) {
    const EventInstance instance(AudioEvent::Find(path));
    if (!instance.IsValid()) Log::Error("There is no audio event \"{}\"", path);
    return instance;
}

void Audio::PlayOneShot(std::string_view path, Vec3 position) {
    EventInstance instance = CreateInstance(path);
    // Set before the start, so that the sound does not begin at the origin.
    instance.SetPosition(position);
    instance.Start();
}

AudioBus& Audio::GetBus(std::string_view path) {
    return Global<Mixer>().Bus(path);
}

void Audio::OpenDevice() {
    auto device = SoundDevice::OpenSpeakers();
    if (!device) Log::Warning("There is no sound device, so the game is silent");
    Global<Mixer>().SetDevice(std::move(device));
}

void Audio::SetPaused(bool paused) {
    Global<Mixer>().SetPaused(paused);
}

void Audio::Update() {
    Mixer& mixer = Global<Mixer>();
    // Without a main camera the listener is not updated, but the mixer still advances.
    if (const auto camera = Camera::Main()) mixer.SetListener(camera->Object().Position(), camera->Object().Rotation());
    mixer.Advance(Time::UnscaledDeltaTime());
}

}  // namespace wf
