/*
 * Turns the playbacks that the game asks for into voices with a gain and an offset. `Start` gives
 * a playback its channel; `Advance` then moves the fades and remaining times, drops what has
 * stopped and mixes the rest. A channel shares its `Playback` with the holder, so volume, position
 * and parameters are read afresh at every mix, and the state set here shows on the holder's side.
 * All of it runs without a device too, only with no voices.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/core/random.h"

namespace wf {
namespace {

/// How long a layer takes to follow its parameter from silent to full.
constexpr float kPresenceSeconds = 0.5f;
/// The device starts a little after the frame does, and a sound must not lose its end to that.
constexpr float kLatencySeconds = 0.1f;

// The rate covers the full range from 0 to 1 in `secondsForAll`: with 0.5 s, a step of 0.1 s moves
// by 0.2. A fade turned round halfway needs only half the time back. A time of 0 jumps to the
// target.
float Approach(float value, float target, float seconds, float secondsForAll) {
    return secondsForAll > 0 ? MoveTowards(value, target, seconds / secondsForAll) : target;
}

// A layer whose parameter has no value in the playback is fully present.
float WantedPresence(const AudioLayer& layer, Playback& playback) {
    const AudioParameter* parameter = playback.FindParameter(layer.Parameter);
    return parameter ? InverseLerp(layer.From, layer.To, parameter->Value) : 1;
}

// Matches whole path segments: "a/b" governs "a/b" and "a/b/c" but not "a/bc". The size is
// compared first, so the index stays inside the path.
bool Governs(std::string_view bus, std::string_view path) {
    return path.starts_with(bus) && (path.size() == bus.size() || bus.ends_with('/') || path[bus.size()] == '/');
}

}  // namespace

AudioParameter* Playback::FindParameter(std::string_view name) {
    const auto found = std::ranges::find(Parameters, name, &AudioParameter::Name);
    return found == Parameters.end() ? nullptr : &*found;
}

void Mixer::SetPaused(bool paused) {
    isPaused = paused;
    if (device) device->SetPaused(paused);
}

void Mixer::SetListener(Vec3 position, Quat rotation) {
    listenerPosition = position;
    listenerRotation = rotation;
}

// Creates the bus on first use. Map entries do not move, so the reference stays valid while others
// are added.
AudioBus& Mixer::Bus(std::string_view path) {
    return buses[std::string(path)];
}

void Mixer::Start(const std::shared_ptr<Playback>& playback) {
    // Read before the state is overwritten. A loop that is fading out keeps its channel and swells
    // again from its present fade; anything else starts over in a new channel.
    const bool carriesOn = playback->Event->Loop && playback->State != PlaybackState::Stopped;
    playback->State = PlaybackState::Playing;
    if (carriesOn) return;
    channels.remove_if([&](const Channel& channel) { return channel.Source == playback; });
    channels.push_back(Open(playback));
}

void Mixer::Advance(float seconds) {
    if (isPaused) return;
    for (Channel& channel : channels) AdvanceState(channel, seconds);
    // Goes before mixing: a channel that has just ended loses its voices here and is not sounded
    // again.
    channels.remove_if([](const Channel& channel) { return channel.Source->State == PlaybackState::Stopped; });
    for (Channel& channel : channels) Mix(channel, seconds);
}

Mixer::Channel Mixer::Open(const std::shared_ptr<Playback>& playback) const {
    const AudioEvent& event = *playback->Event;
    const float pitch = 1 + (event.PitchVariation > 0 ? Random::Range(-event.PitchVariation, event.PitchVariation) : 0);
    Channel channel{playback};
    for (const AudioLayer& layer : event.Layers) {
        if (!layer.Clip) continue;
        // The longest layer decides, and a higher pitch is over sooner: 2 s at pitch 1.25 lasts
        // 1.6 s, or 1.7 s with the latency.
        channel.SecondsLeft = std::max(channel.SecondsLeft, layer.Clip->Seconds() / pitch + kLatencySeconds);
        auto voice = device ? std::make_unique<Voice>(device, layer.Clip.Shared(), event.Loop, pitch) : nullptr;
        channel.Strands.push_back({&layer, WantedPresence(layer, *playback), std::move(voice)});
    }
    return channel;
}

void Mixer::AdvanceState(Channel& channel, float seconds) {
    const AudioEvent& event = *channel.Source->Event;
    PlaybackState& state = channel.Source->State;
    // Nobody is left who could stop it.
    if (event.Loop && channel.Source.use_count() == 1 && state == PlaybackState::Playing)
        state = PlaybackState::Stopping;

    if (state == PlaybackState::Playing) {
        channel.Fade = Approach(channel.Fade, 1, seconds, event.FadeIn);
    } else {
        channel.Fade = Approach(channel.Fade, 0, seconds, event.FadeOut);
        if (channel.Fade == 0) state = PlaybackState::Stopped;
    }

    // A one-shot ends when its time is up, whatever its fade; a loop ends only by fading out.
    if (event.Loop) return;
    channel.SecondsLeft -= seconds;
    if (channel.SecondsLeft <= 0) state = PlaybackState::Stopped;
}

void Mixer::Mix(Channel& channel, float seconds) const {
    Playback& playback = *channel.Source;
    const float gain = playback.Volume * glm::smoothstep(0.f, 1.f, channel.Fade) * BusGain(playback.Event->Bus);
    const Vec3 offset = glm::inverse(listenerRotation) * (playback.Position - listenerPosition);
    for (Strand& strand : channel.Strands) {
        const AudioLayer& layer = *strand.Layer;
        strand.Presence = Approach(strand.Presence, WantedPresence(layer, playback), seconds, kPresenceSeconds);
        if (strand.Output) {
            // The offset is measured in reaches: 40 away with a reach of 20 gives a length of 2.
            // Without a reach the sound sits at the listener.
            strand.Output->Sound(gain * layer.Volume * strand.Presence,
                                 layer.Reach > 0 ? offset / layer.Reach : Vec3());
        }
    }
}

// Nested buses multiply: 0.5 on a parent and 0.5 on its child give 0.25, and one muted bus
// silences all that it governs.
float Mixer::BusGain(std::string_view path) const {
    float gain = 1;
    for (const auto& [name, bus] : buses) {
        if (Governs(name, path)) gain *= bus.IsMuted() ? 0 : bus.Volume();
    }
    return gain;
}

}  // namespace wf
