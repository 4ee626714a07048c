#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

class Fields;

struct Parameter {
    std::string Key;
    std::optional<std::string> Value;

    void Describe(Fields& f);
};

/// A named set of overrides, such as "Debug".
struct Configuration {
    std::string Name;
    std::vector<Parameter> Overrides;

    void Describe(Fields& f);
};

/// The resource "BuildConfigurations". The game reads it through `BuildParameters`.
struct PemberBuilderConfigurations {
    std::vector<Parameter> Parameters;
    std::vector<Parameter> TemporaryParameters;  ///< These win.
    std::vector<Configuration> Configurations;

    /// Loaded on first use and kept for the run; null when it is missing or malformed.
    static PemberBuilderConfigurations* Instance();
    static bool IsAvailable() { return Instance() != nullptr; }

    /// T is bool, int or std::string. A parameter that is missing or does not convert is logged and gives `T{}`.
    template <class T>
    static T GetParameter(std::string_view key);

    /// For front ends and tests, before the game starts.
    static void SetTemporaryParameter(std::string_view key, std::string_view value);
    static void SetTemporaryParameters(std::vector<Parameter> overrides);
    static void ClearTemporaryParameters() { SetTemporaryParameters({}); }
    /// Sets the overrides of that configuration as temporary parameters; false when there is none of that name.
    static bool ApplyConfiguration(std::string_view name);

    void Describe(Fields& f);
};

}  // namespace wf
