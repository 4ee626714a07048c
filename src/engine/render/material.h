#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace wf {

class Shader;

/// Cameras draw these in order. `Cutout` drops pixels under half alpha; `Blended` is sorted from far to near and
/// writes no depth.
WF_ENUM(Surface, Opaque, Cutout, Blended);

/// How a blended colour meets what is already there. `Max` keeps the larger value of each channel.
WF_ENUM(BlendMode, Alpha, Premultiplied, Additive, Multiply, Max, Replace);

struct RenderState {
    Surface Kind = Surface::Opaque;
    BlendMode Blend = BlendMode::Alpha;
    bool IsTwoSided = false;
    /// Off, the material shows through whatever was drawn before it.
    bool TestsDepth = true;
    /// Among materials of one kind, a higher order is drawn later whatever the distance.
    int Order = 0;
};

struct MaterialTexture {
    std::shared_ptr<Texture> Source;
    TextureWrap Wrap = TextureWrap::Clamp;
    Vec2 Scale{1, 1};
    Vec2 Offset{0, 0};
};

/// A shader with values for its uniforms, which are addressed by name. A loaded material is shared by all that use
/// it; `Copy` gives one to change alone.
///
/// A value that was never set reads as zero and a texture as clear, except that the main colour and the main texture
/// read as white. A texture's scale and offset reach the shader as the `vec4` of its name followed by "Tiling".
class Material {
public:
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    /// A material without a shader draws nothing.
    explicit Material(std::shared_ptr<Shader> shader, RenderState state = {});

    /// For `Resources`: reads a `<Material>` file.
    static std::shared_ptr<Material> Load(const ResourceFile& file);
    static constexpr std::string_view kExtensions[] = {".material"};

    std::shared_ptr<Material> Copy() const;

    /// The file's name without folder and extension. A copy keeps it.
    const std::string& Name() const { return name; }
    const Shader* GetShader() const { return shader.get(); }
    const RenderState& State() const { return state; }
    void SetState(const RenderState& value) { state = value; }

    bool HasProperty(std::string_view property) const;

    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value, 0, 0, 0)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    Vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, const Vec4& value);
    Color GetColor(std::string_view property = kMainColor) const;
    void SetColor(std::string_view property, const Color& value);
    void SetColor(const Color& value) { SetColor(kMainColor, value); }

    std::shared_ptr<Texture> GetTexture(std::string_view property = kMainTexture) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetTextureWrap(std::string_view property, TextureWrap wrap) { Slot(property).Wrap = wrap; }
    void SetTextureScale(std::string_view property, Vec2 scale) { Slot(property).Scale = scale; }
    void SetTextureOffset(std::string_view property, Vec2 offset) { Slot(property).Offset = offset; }

    /// Null when nothing was ever set for that texture.
    const MaterialTexture* FindTexture(std::string_view property) const;

private:
    MaterialTexture& Slot(std::string_view property);

    std::string name;
    std::shared_ptr<Shader> shader;
    RenderState state;
    std::map<std::string, Vec4, std::less<>> values;
    std::map<std::string, MaterialTexture, std::less<>> textures;
};

}  // namespace wf
