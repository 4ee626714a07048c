/*
 * Maps the fields of audio events to their names in content, and finds an event by its path.
 */
#include "engine/audio/audio_event.h"

namespace wf {

void AudioParameter::Describe(Fields& f) {
    f("name", Name);
    f("value", Value);
}

void AudioLayer::Describe(Fields& f) {
    f("clip", Clip);
    f("volume", Volume);
    f("reach", Reach);
    f("parameter", Parameter);
    f("from", From);
    f("to", To);
}

void AudioEvent::Describe(Fields& f) {
    f("bus", Bus);
    f("loop", Loop);
    f("fadeIn", FadeIn);
    f("fadeOut", FadeOut);
    f("pitchVariation", PitchVariation);
    f("parameters", Parameters);
    f("layers", Layers);
}

std::shared_ptr<const AudioEvent> AudioEvent::Find(std::string_view path) {
    constexpr std::string_view kScheme = "event:/";
    if (!path.starts_with(kScheme)) return nullptr;
    // "event:/Music/Normal" loads "Audio/Events/Music/Normal".
    return Resources::Load<AudioEvent>("Audio/Events/" + std::string(path.substr(kScheme.size())));
}

bool Codec<EventPath>::Parse(std::string_view text, EventPath& value) {
    value.Text = text;
    // Looks the event up while the field is being parsed, so a wrong path shows then and not at
    // the first play. The text is stored even when this returns false.
    return text.empty() || AudioEvent::Find(text);
}

WF_RESOURCE(AudioEvent);

}  // namespace wf
