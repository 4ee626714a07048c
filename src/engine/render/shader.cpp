/*
 * Compiles a GLSL text into one program per variant and sorts the uniforms that each program uses.
 * The constructor finds the `uniform bool` switches; `Program` builds a variant when it is first
 * asked for, with `SourceFor` fixing the switches, `AttachStage` compiling the two stages and
 * `ListUniforms` reading the linked result. Programs are cached even when they fail, so a faulty
 * variant is not compiled again at every request.
 */
#include "engine/render/shader.h"

#include <array>
#include <regex>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace wf {
namespace {

constexpr std::string_view kTilingSuffix = "Tiling";
constexpr const char* kModelUniform = "uModel";
constexpr int kMaxTextLength = 2048;

const std::regex& SwitchDeclaration() {
    static const std::regex declaration(R"(\buniform\s+bool\s+(\w+)\s*;)");
    return declaration;
}

std::string Macros(ShaderVariant variant) {
    std::string macros;
    if (variant.IsTextured) macros += "#define TEXTURED\n";
    if (variant.IsCutout) macros += "#define CUTOUT\n";
    if (variant.HasExponentialFog) macros += "#define EXPONENTIAL_FOG\n";
    return macros;
}

void ListUniforms(ShaderProgram& program) {
    const GLuint id = program.Object.Id();
    program.ModelLocation = glGetUniformLocation(id, kModelUniform);
    // `glUniform1i` below writes to the program in use, so this one must be current before its
    // samplers get their units. It stays current afterwards.
    glUseProgram(id);
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, kMaxTextLength> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, kMaxTextLength, nullptr, &size, &type, name.data());
        ShaderProgram::Uniform uniform{name.data(), glGetUniformLocation(id, name.data()), type};
        // Members of uniform blocks are listed as active but have location -1, so they cannot be
        // set one by one. The model matrix has its own field and is kept out of the lists.
        if (uniform.Location < 0 || uniform.Location == program.ModelLocation) continue;

        if (type == GL_SAMPLER_2D) {
            // The unit is the index that the texture is about to take in `Textures`: 0 for the
            // first sampler, 1 for the next. A program keeps its uniform values, so setting this
            // once is enough.
            glUniform1i(uniform.Location, static_cast<GLint>(program.Textures.size()));
            program.Textures.push_back(std::move(uniform));
        } else if (uniform.Property.ends_with(kTilingSuffix)) {
            // `uWallTiling` is filed as `uWall`, while the location stays that of the full name.
            uniform.Property.resize(uniform.Property.size() - kTilingSuffix.size());
            program.Tilings.push_back(std::move(uniform));
        } else {
            program.Values.push_back(std::move(uniform));
        }
    }
}

}  // namespace

Shader::Shader(std::string name, const std::string& prelude, const std::string& source)
    : name(std::move(name)), source(prelude + "\n#line 1\n" + source) {
    // `this->source` is the member, which includes the prelude, so switches declared there count
    // too. The parameter of the same name lacks them.
    for (auto match = std::sregex_iterator(this->source.begin(), this->source.end(), SwitchDeclaration());
         match != std::sregex_iterator(); ++match) {
        // Each switch takes one bit of the 32 in `ShaderVariant::Switches`, so a 33rd would have
        // none.
        if (switches.size() == kMostSwitches) {
            Log::Warning("Shader {} has more than {} switches: the rest are uniforms.", this->name, kMostSwitches);
            break;
        }
        switches.push_back((*match)[1]);
    }
}

const ShaderProgram* Shader::Program(ShaderVariant variant) const {
    // A new variant gets an empty entry here. `Build` sets `Object` before anything can fail,
    // which tells a failed program from one never tried. Map entries do not move, so pointers
    // handed out earlier outlast later builds.
    ShaderProgram& program = programs[variant];
    if (!program.Object) program = Build(variant);
    return program.IsLinked ? &program : nullptr;
}

ShaderProgram Shader::Build(ShaderVariant variant) const {
    ShaderProgram program;
    program.Object = GpuObject(GpuObjectKind::Program);
    const GLuint id = program.Object.Id();
    const std::string text = SourceFor(variant.Switches);
    if (!AttachStage(id, GL_VERTEX_SHADER, "#define VERTEX\n" + Macros(variant), text)) return program;
    if (!AttachStage(id, GL_FRAGMENT_SHADER, "#define FRAGMENT\n" + Macros(variant), text)) return program;

    glLinkProgram(id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, kMaxTextLength> reason{};
        glGetProgramInfoLog(id, kMaxTextLength, nullptr, reason.data());
        Report("link", reason.data());
        return program;
    }
    program.IsLinked = true;
    ListUniforms(program);
    return program;
}

std::string Shader::SourceFor(std::uint32_t switchesOn) const {
    if (switches.empty()) return source;
    std::string text;
    std::size_t index = 0;
    auto rest = source.cbegin();
    // Walks the same matches in the same order as the constructor, so `index` is both the place in
    // `switches` and the bit. Declarations past the limit are copied unchanged and remain
    // uniforms.
    for (auto match = std::sregex_iterator(source.begin(), source.end(), SwitchDeclaration());
         match != std::sregex_iterator() && index < switches.size(); ++match, ++index) {
        text.append(rest, (*match)[0].first);
        // With `switchesOn` at 2 and two switches, the first has bit 0 and becomes false, the
        // second has bit 1 and becomes true.
        const bool isOn = (switchesOn >> index & 1) != 0;
        text += "const bool " + switches[index] + (isOn ? " = true;" : " = false;");
        rest = (*match)[0].second;
    }
    text.append(rest, source.cend());
    return text;
}

bool Shader::AttachStage(unsigned program, unsigned stage, const std::string& header, const std::string& text) const {
    // GLSL ES wants `#version` ahead of everything else, so it cannot be part of the prelude or
    // follow the macros.
    const std::array parts{"#version 300 es\n", header.c_str(), text.c_str()};
    const GLuint id = glCreateShader(stage);
    glShaderSource(id, parts.size(), parts.data(), nullptr);
    glCompileShader(id);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(id, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) {
        glAttachShader(program, id);
    } else {
        std::array<char, kMaxTextLength> reason{};
        glGetShaderInfoLog(id, kMaxTextLength, nullptr, reason.data());
        Report("compile", reason.data());
    }
    // An attached stage is merely marked here and lives on until the program lets go of it; one
    // that failed goes at once.
    glDeleteShader(id);
    return isCompiled;
}

void Shader::Report(std::string_view failure, const char* reason) const {
    if (!std::exchange(reported, true)) Log::Error("Shader {} does not {}: {}", name, failure, Utf8::Trim(reason));
}

}  // namespace wf
