#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu_object.h"

namespace wf {

struct ResourceFile;

/// What is known before a draw and spares work for every pixel. Each is a macro in the shader's source.
struct ShaderVariant {
    bool IsTextured = false;
    bool IsCutout = false;
    bool HasExponentialFog = false;
    /// A bit for each of the shader's switches that is on, in the order of `Shader::Switches`.
    std::uint32_t Switches = 0;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// One variant of a shader on the device, with the uniforms that it reads from a material.
struct ShaderProgram {
    struct Uniform {
        /// For a tiling, the name of its texture.
        std::string Property;
        int Location = -1;
        unsigned Type = 0;
    };

    GpuObject Object;
    bool IsLinked = false;
    int ModelLocation = -1;
    std::vector<Uniform> Values;
    std::vector<Uniform> Tilings;
    /// In the order of their texture units.
    std::vector<Uniform> Textures;
};

/// GLSL ES 3.00 for both stages in one text, told apart by the macros `VERTEX` and `FRAGMENT`.
class Shader {
public:
    /// `source` is compiled after `prelude`; errors count lines from the start of `source`.
    Shader(std::string name, const std::string& prelude, const std::string& source);

    /// For `Resources`: the file, after "Shaders/Common".
    static std::shared_ptr<Shader> Load(const ResourceFile& file);
    static constexpr std::string_view kExtensions[] = {".glsl"};

    /// Compiles on first use, which needs a context. Null when the source is faulty, which is logged once.
    const ShaderProgram* Program(ShaderVariant variant) const;

    /// The `uniform bool`s, each declared alone. A switch is a constant in each program, because a software device
    /// runs both ways of a branch on a uniform: a sample that is not taken would cost every pixel as much as one that
    /// is.
    const std::vector<std::string>& Switches() const { return switches; }
    static constexpr std::size_t kMostSwitches = 32;

private:
    ShaderProgram Build(ShaderVariant variant) const;
    /// The source with each switch declared as the constant that the variant makes it.
    std::string SourceFor(std::uint32_t switchesOn) const;
    bool AttachStage(unsigned program, unsigned stage, const std::string& header, const std::string& text) const;
    /// For the first variant that fails: the others fail alike.
    void Report(std::string_view failure, const char* reason) const;

    std::string name;
    std::string source;
    std::vector<std::string> switches;
    mutable std::map<ShaderVariant, ShaderProgram> programs;
    mutable bool reported = false;
};

}  // namespace wf
