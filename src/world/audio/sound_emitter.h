#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace wf {

class AudioSource;
class EventEmitter;

/// Plays named loops under one master volume, which starts at 0.
class SoundEmitter : public Component {
public:
    /// Plays a copy of `source`, unless a loop of that name is playing.
    void PlayLoop(const AudioSource& source, const std::string& loopName);
    void StopLoop(const std::string& loopName);

    float Volume() const { return volume; }
    void SetVolume(float value);

private:
    struct SourceVolumePair {
        Handle<AudioSource> Source;
        /// At full master volume.
        float Volume = 0;
    };

    float volume = 0;
    std::map<std::string, SourceVolumePair> loopingSounds;
};

/// Lets the effects below it share one emitter for each event.
class SharedAudioEmitterContainer : public Component {
public:
    Ptr<EventEmitter> FindEmitter(const std::string& eventName) const;
    void AddEmitter(EventEmitter& emitter);
    void RemoveEmitter(const EventEmitter& emitter);

private:
    std::vector<Handle<EventEmitter>> eventEmitters;
};

}  // namespace wf
