#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/audio_event.h"
#include "engine/scene/component.h"

namespace wf {

/// Plays one event from its object's position. A loop fades out when the emitter is disabled or destroyed.
class EventEmitter : public Component {
public:
    const std::string& Path() const { return event.Text; }
    bool IsPlaying() const { return instance.IsPlaying(); }
    void Play();
    void Stop();

    /// The values that were set here or in content; the others are the event's own.
    const std::vector<AudioParameter>& Parameters() const { return parameters; }
    void SetParameter(const std::string& name, float value);

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override { instance = {}; }
    void LateUpdate() override;

    EventPath event;
    bool playOnEnable = false;
    std::vector<AudioParameter> parameters;
    EventInstance instance;
};

/// Holds parameter values for emitters, and sends them when asked.
class ParameterTrigger : public Component {
public:
    struct EmitterReference {
        Handle<EventEmitter> Target;
        std::vector<AudioParameter> Parameters;

        void Describe(Fields& f);
    };

    std::vector<EmitterReference> Emitters;

    /// Skips the emitters that are gone.
    void TriggerParameters();

    void Describe(Fields& f) override;
};

}  // namespace wf
