/*
 * Keeps a playing event instance at its object's position, and sends stored parameter values to
 * emitters on request. The parameter list is kept apart from the instance, so values set before
 * the first Play reach the instance that Play creates.
 */
#include "engine/audio/event_emitter.h"

#include <algorithm>

namespace wf {

void EventEmitter::Describe(Fields& f) {
    f("event", event);
    f("playOnEnable", playOnEnable);
    f("parameters", parameters);
}

void EventEmitter::Play() {
    if (Path().empty()) return;
    // Disabling drops the instance, so the next Play makes a fresh one here and the loop below
    // gives it the listed values again.
    if (!instance.IsValid()) instance = Audio::CreateInstance(Path());
    for (const AudioParameter& parameter : parameters) instance.SetParameter(parameter.Name, parameter.Value);
    instance.SetPosition(Object().Position());
    instance.Start();
}

void EventEmitter::Stop() {
    instance.Stop();
}

void EventEmitter::SetParameter(const std::string& name, float value) {
    // Overwrites the first entry with this name, so repeated calls do not make the list grow.
    const auto listed = std::ranges::find(parameters, name, &AudioParameter::Name);
    if (listed == parameters.end()) {
        parameters.push_back({name, value});
    } else {
        listed->Value = value;
    }
    instance.SetParameter(name, value);
}

void EventEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void EventEmitter::LateUpdate() {
    instance.SetPosition(Object().Position());
}

WF_COMPONENT(EventEmitter);

void ParameterTrigger::EmitterReference::Describe(Fields& f) {
    f("target", Target);
    f("parameters", Parameters);
}

void ParameterTrigger::Describe(Fields& f) {
    f("emitters", Emitters);
}

void ParameterTrigger::TriggerParameters() {
    for (const EmitterReference& reference : Emitters) {
        if (!reference.Target) continue;
        for (const auto& [name, value] : reference.Parameters) reference.Target->SetParameter(name, value);
    }
}

WF_COMPONENT(ParameterTrigger);

}  // namespace wf
