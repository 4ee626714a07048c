#pragma once

#include <list>
#include <map>

#include "engine/audio/audio.h"
#include "engine/audio/audio_event.h"
#include "engine/audio/sound_device.h"

namespace wf {

enum class PlaybackState { Stopped, Playing, Stopping };

/// What an `EventInstance` asks for. The mixer makes it so, once a frame.
struct Playback {
    std::shared_ptr<const AudioEvent> Event;
    PlaybackState State = PlaybackState::Stopped;
    float Volume = 1;
    Vec3 Position;
    std::vector<AudioParameter> Parameters;

    AudioParameter* FindParameter(std::string_view name);
};

/// Keeps the time, fades and loudness of everything that plays. The game goes through `Audio`.
class Mixer {
public:
    /// May be null.
    void SetDevice(std::shared_ptr<SoundDevice> value) { device = std::move(value); }
    void SetPaused(bool paused);
    void SetListener(Vec3 position, Quat rotation);
    AudioBus& Bus(std::string_view path);

    void Start(const std::shared_ptr<Playback>& playback);
    void Advance(float seconds);

private:
    struct Strand {
        const AudioLayer* Layer;
        /// How far its parameter lets it through, from 0 to 1.
        float Presence;
        /// Null without a device.
        std::unique_ptr<Voice> Output;
    };

    struct Channel {
        std::shared_ptr<Playback> Source;
        float Fade = 0;
        float SecondsLeft = 0;
        std::vector<Strand> Strands;
    };

    Channel Open(const std::shared_ptr<Playback>& playback) const;
    static void AdvanceState(Channel& channel, float seconds);
    void Mix(Channel& channel, float seconds) const;
    float BusGain(std::string_view path) const;

    std::shared_ptr<SoundDevice> device;
    std::map<std::string, AudioBus, std::less<>> buses;
    std::list<Channel> channels;
    Vec3 listenerPosition;
    Quat listenerRotation;
    bool isPaused = false;
};

}  // namespace wf
