// How the renderer's resources are read from their files.
#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/asset_xml.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"

namespace wf {
namespace {

constexpr std::string_view kShaderFolder = "Shaders/";
constexpr std::string_view kShaderPrelude = "Shaders/Common";
constexpr std::string_view kSpriteSettingsExtension[] = {".sprite"};

std::string BareName(const ResourceFile& file) {
    return std::filesystem::path(file.Path).filename().string();
}

std::optional<SpriteSettings> ReadSpriteSettings(const ResourceFile& file) {
    SpriteSettings settings;
    Vec4 border{};
    Fields fields;
    fields("pivot", settings.Pivot);
    fields("pixelsPerUnit", settings.PixelsPerUnit);
    fields("border", border);
    const std::optional<XmlElement> root = ParseAssetXml(file, "Sprite");
    if (!root || !ReadAssetAttributes(file, *root, fields)) return std::nullopt;
    if (settings.PixelsPerUnit <= 0) {
        ReportAssetError(file, *root, "pixelsPerUnit must be above 0");
        return std::nullopt;
    }
    settings.Border = {border.x, border.y, border.z, border.w};
    return settings;
}

/// Reads `name` and `value`, besides whatever `fields` already lists.
template <class T>
bool ReadNamedValue(const ResourceFile& file, const XmlElement& element, std::string& name, T& value,
                    Fields fields = {}) {
    fields("name", name);
    fields("value", value);
    if (!ReadAssetAttributes(file, element, fields)) return false;
    if (name.empty()) ReportAssetError(file, element, "a property needs a name");
    return !name.empty();
}

template <class T>
bool ReadValue(const ResourceFile& file, const XmlElement& element, Material& material,
               void (*set)(Material&, std::string_view, T)) {
    std::string name;
    T value{};
    if (!ReadNamedValue(file, element, name, value)) return false;
    set(material, name, value);
    return true;
}

bool ReadTexture(const ResourceFile& file, const XmlElement& element, Material& material) {
    std::string name;
    Asset<Texture> texture;
    MaterialTexture slot;
    Fields fields;
    fields("wrap", slot.Wrap);
    fields("scale", slot.Scale);
    fields("offset", slot.Offset);
    if (!ReadNamedValue(file, element, name, texture, fields)) return false;
    material.SetTexture(name, texture.Shared());
    material.SetTextureWrap(name, slot.Wrap);
    material.SetTextureScale(name, slot.Scale);
    material.SetTextureOffset(name, slot.Offset);
    return true;
}

bool ReadProperty(const ResourceFile& file, const XmlElement& element, Material& material) {
    if (element.Name == "Texture") return ReadTexture(file, element, material);
    if (element.Name == "Float") {
        return ReadValue<float>(file, element, material,
                                [](Material& to, auto name, float value) { to.SetFloat(name, value); });
    }
    if (element.Name == "Vector") {
        return ReadValue<Vec4>(file, element, material,
                               [](Material& to, auto name, Vec4 value) { to.SetVector(name, value); });
    }
    if (element.Name == "Color") {
        return ReadValue<Color>(file, element, material,
                                [](Material& to, auto name, Color value) { to.SetColor(name, value); });
    }
    ReportAssetError(file, element, "a property is a Float, a Vector, a Color or a Texture");
    return false;
}

}  // namespace

WF_RESOURCE(Texture);
WF_RESOURCE(Sprite);
WF_RESOURCE(Shader);
WF_RESOURCE(Material);

std::shared_ptr<Texture> Texture::Load(const ResourceFile& file) {
    std::string error;
    std::optional<Picture> picture = Picture::Decode(file.Bytes, &error);
    if (!picture) {
        Log::Error("{}: {}", file.Name, error);
        return nullptr;
    }
    picture->BleedEdges();
    auto texture = std::make_shared<Texture>(std::move(*picture), TextureFilter::Mipmapped);
    texture->name = BareName(file);
    return texture;
}

std::shared_ptr<Sprite> Sprite::Load(const ResourceFile& file) {
    std::shared_ptr<Texture> texture = Resources::Load<Texture>(file.Path);
    const std::optional<ResourceFile> settingsFile = Resources::Read(file.Path, kSpriteSettingsExtension);
    const std::optional<SpriteSettings> settings = settingsFile ? ReadSpriteSettings(*settingsFile) : SpriteSettings{};
    return texture && settings ? std::make_shared<Sprite>(std::move(texture), *settings) : nullptr;
}

std::shared_ptr<Shader> Shader::Load(const ResourceFile& file) {
    const std::optional<ResourceFile> prelude = Resources::Read(kShaderPrelude, kExtensions);
    return std::make_shared<Shader>(file.Name, prelude ? prelude->Bytes : "", file.Bytes);
}

std::shared_ptr<Material> Material::Load(const ResourceFile& file) {
    std::string shaderName;
    RenderState state;
    Fields fields;
    fields("shader", shaderName);
    fields("surface", state.Kind);
    fields("blend", state.Blend);
    fields("twoSided", state.IsTwoSided);
    fields("depthTest", state.TestsDepth);
    fields("order", state.Order);
    const std::optional<XmlElement> root = ParseAssetXml(file, "Material");
    if (!root || !ReadAssetAttributes(file, *root, fields)) return nullptr;

    std::shared_ptr<Shader> shader = Resources::Load<Shader>(std::string(kShaderFolder) + shaderName);
    if (!shader) {
        ReportAssetError(file, *root, fmt::format("there is no shader \"{}\"", shaderName));
        return nullptr;
    }
    auto material = std::make_shared<Material>(std::move(shader), state);
    material->name = BareName(file);
    const auto read = [&](const XmlElement& element) { return ReadProperty(file, element, *material); };
    return std::ranges::all_of(root->Children, read) ? material : nullptr;
}

}  // namespace wf
