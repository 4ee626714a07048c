/*
 * Runs named loops under a common volume, and keeps a list of event emitters that can be found by
 * path. `SoundEmitter` plays copies of the sources it is given and destroys them in `StopLoop`,
 * while the container merely refers to emitters that others hand in.
 */
#include "world/audio/sound_emitter.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/event_emitter.h"

namespace wf {

WF_COMPONENT(SoundEmitter);
WF_COMPONENT(SharedAudioEmitterContainer);

void SoundEmitter::PlayLoop(const AudioSource& source, const std::string& loopName) {
    // Creates an empty entry for a new name. An entry whose source has gone counts as free and is
    // filled again.
    SourceVolumePair& loop = loopingSounds[loopName];
    if (loop.Source) return;
    loop = {source.Object().Copy(&Object()).GetComponent<AudioSource>(), source.Volume()};
    loop.Source->SetLoop(true);
    // A master volume of 0.5 and a source at 0.8 give 0.4. At the initial master volume of 0 the
    // loop plays silently until `SetVolume` raises it.
    loop.Source->SetVolume(volume * loop.Volume);
    loop.Source->Play();
}

void SoundEmitter::StopLoop(const std::string& loopName) {
    // Removes the entry even if its source has already gone; an unknown name yields an empty node
    // and nothing happens.
    const auto loop = loopingSounds.extract(loopName);
    if (loop && loop.mapped().Source) loop.mapped().Source->Object().Destroy();
}

void SoundEmitter::SetVolume(float value) {
    volume = value;
    for (const auto& [name, loop] : loopingSounds) {
        if (loop.Source) loop.Source->SetVolume(volume * loop.Volume);
    }
}

Ptr<EventEmitter> SharedAudioEmitterContainer::FindEmitter(const std::string& eventName) const {
    for (const Handle<EventEmitter>& emitter : eventEmitters) {
        if (emitter && emitter->Path() == eventName) return emitter.Get();
    }
    return nullptr;
}

void SharedAudioEmitterContainer::AddEmitter(EventEmitter& emitter) {
    eventEmitters.emplace_back(&emitter);
}

void SharedAudioEmitterContainer::RemoveEmitter(const EventEmitter& emitter) {
    // Also drops handles that have become empty, and every duplicate of this emitter, as
    // `AddEmitter` does not check for them.
    std::erase_if(eventEmitters, [&](const Handle<EventEmitter>& each) { return !each || each.Get() == &emitter; });
}

}  // namespace wf
