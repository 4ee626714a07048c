/*
 * Looks up build parameters by key and converts their text to the type the caller asks for. The
 * static methods share one loaded instance: `GetParameter` reads it through `FindParameter`, which
 * tries the temporary parameters before the regular ones, while the setters and
 * `ApplyConfiguration` change only the temporary list. An override has to be set before the value
 * is read, as a value already returned does not change.
 */
#include "gamedata/build/builder_configurations.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "framework/helpers/find.h"
#include "gamedata/xml/internal_xml_helper.h"

namespace wf {
namespace {

struct LoadedConfigurations {
    std::shared_ptr<PemberBuilderConfigurations> instance =
        InternalXMLHelper::LoadInternalData<PemberBuilderConfigurations>("BuildConfigurations");
};

const Parameter* FindParameter(std::string_view key) {
    const auto* asset = PemberBuilderConfigurations::Instance();
    if (!asset) {
        Log::Error("Tried getting build parameter but no instance of PemberBuilderParameters is found.");
        return nullptr;
    }
    const Parameter* parameter = FindBy(asset->TemporaryParameters, &Parameter::Key, key);
    if (!parameter) parameter = FindBy(asset->Parameters, &Parameter::Key, key);
    if (!parameter) Log::Error("Could not find build parameter with key: {}", key);
    return parameter;
}

}  // namespace

void Parameter::Describe(Fields& f) {
    f("@Key", Key);
    f("@Value", Value);
}

void Configuration::Describe(Fields& f) {
    f("@Name", Name);
    f("Overrides", Overrides);
}

void PemberBuilderConfigurations::Describe(Fields& f) {
    f("parameters", Parameters);
    f("temporaryParameters", TemporaryParameters);
    f("configurations", Configurations);
}

PemberBuilderConfigurations* PemberBuilderConfigurations::Instance() {
    return Global<LoadedConfigurations>().instance.get();
}

template <class T>
T PemberBuilderConfigurations::GetParameter(std::string_view key) {
    const Parameter* parameter = FindParameter(key);
    // A temporary parameter without a value still hides the regular one of the same key, and gives
    // `T{}` without a log entry.
    if (!parameter || !parameter->Value) return {};
    const std::string& text = *parameter->Value;
    // Only bool text is lower-cased, so that `True` is parsed as `true`; strings keep their case.
    const auto value = ParseAs<T>(std::same_as<T, bool> ? Utf8::ToLower(text) : text);
    if (!value) Log::Error("Could not convert build parameter with key: {}", key);
    return value.value_or(T{});
}

// The template's body is in this source file alone, so each type that callers use has to be
// instantiated here.
template bool PemberBuilderConfigurations::GetParameter(std::string_view);
template int PemberBuilderConfigurations::GetParameter(std::string_view);
template std::string PemberBuilderConfigurations::GetParameter(std::string_view);

void PemberBuilderConfigurations::SetTemporaryParameter(std::string_view key, std::string_view value) {
    if (IsAvailable()) FindOrAddBy(Instance()->TemporaryParameters, &Parameter::Key, key).Value = value;
}

void PemberBuilderConfigurations::SetTemporaryParameters(std::vector<Parameter> overrides) {
    if (IsAvailable()) Instance()->TemporaryParameters = std::move(overrides);
}

bool PemberBuilderConfigurations::ApplyConfiguration(std::string_view name) {
    const auto* configuration =
        IsAvailable() ? FindBy(Instance()->Configurations, &Configuration::Name, name) : nullptr;
    // The copied overrides replace the whole temporary list, so earlier temporary settings are
    // dropped; an unknown name leaves the list as it was.
    if (configuration) SetTemporaryParameters(configuration->Overrides);
    return configuration != nullptr;
}

}  // namespace wf
