#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace wf {

struct AudioParameter {
    std::string Name;
    float Value = 0;

    void Describe(Fields& f);
};

/// One clip of an event.
struct AudioLayer {
    Asset<AudioClip> Clip;
    float Volume = 1;
    /// Metres within which it is at full volume. 0 for a sound that comes from nowhere in particular.
    float Reach = 0;
    /// When named, the layer is silent with that parameter at `From`, and at full volume with it at `To`.
    std::string Parameter;
    float From = 0;
    float To = 1;

    void Describe(Fields& f);
};

/// What "event:/A/B" plays; read from "Audio/Events/A/B.xml".
struct AudioEvent {
    std::string Bus = "bus:/SFX";
    bool Loop = false;
    /// Seconds.
    float FadeIn = 0;
    float FadeOut = 0;
    /// Each start is higher or lower by up to this fraction, so that a repeated sound does not tire the ear.
    float PitchVariation = 0;
    /// With their first values.
    std::vector<AudioParameter> Parameters;
    std::vector<AudioLayer> Layers;

    /// Null when there is no such event.
    static std::shared_ptr<const AudioEvent> Find(std::string_view path);

    void Describe(Fields& f);
};

/// A field that names an event. In content "" is none, and a missing event is an error.
struct EventPath {
    std::string Text;
};

template <>
struct Codec<EventPath> {
    static bool Parse(std::string_view text, EventPath& value);
    static std::string Format(const EventPath& value) { return value.Text; }
};

}  // namespace wf
