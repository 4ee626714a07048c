#pragma once

#include <memory>
#include <string_view>

#include "engine/core/math.h"

namespace wf {

struct AudioEvent;
struct Playback;

/// Scales everything on it and on the buses below it: "bus:/Music" governs "bus:/Music/Game".
class AudioBus {
public:
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = std::max(value, 0.f); }
    bool IsMuted() const { return isMuted; }
    void SetMuted(bool muted) { isMuted = muted; }

private:
    float volume = 1;
    bool isMuted = false;
};

enum class StopMode { AllowFadeOut, Immediate };

/// One playing of an event; copies refer to the same one. With the last copy gone, a loop fades out and any other
/// sound plays to its end. An instance that is not valid ignores every call.
class EventInstance {
public:
    EventInstance() = default;
    explicit EventInstance(std::shared_ptr<const AudioEvent> event);

    bool IsValid() const { return playback != nullptr; }
    /// False from `Stop` on, though the fade-out may still be heard.
    bool IsPlaying() const;

    /// From the beginning, except that a loop which can still be heard carries on.
    void Start();
    void Stop(StopMode mode = StopMode::AllowFadeOut);

    float Volume() const;
    void SetVolume(float volume);
    float Parameter(std::string_view name) const;
    /// The layers follow over a moment instead of jumping. A name that the event lacks is logged as an error.
    void SetParameter(std::string_view name, float value);
    Vec3 Position() const;
    void SetPosition(Vec3 position);

private:
    std::shared_ptr<Playback> playback;
};

/// Sounds start, fade and end by the frame's clock, whether or not there is a device to hear them on.
namespace Audio {

/// For a path such as "event:/Music/Normal". An unknown one is logged, and its instance is not valid.
EventInstance CreateInstance(std::string_view path);
void PlayOneShot(std::string_view path, Vec3 position = {});
/// Made on first use, and good until the engine shuts down.
AudioBus& GetBus(std::string_view path);

/// Makes the sounds that start from now on audible. Without a sound device it warns, and the game goes on in silence.
void OpenDevice();
/// Holds every sound where it is while the player is away.
void SetPaused(bool paused);
/// The frame calls this. Positions are heard from the main camera.
void Update();

}  // namespace Audio

}  // namespace wf
