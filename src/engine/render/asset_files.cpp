// How the renderer's resources are read from their files.
#include <filesystem>

#include "engine/core/content_element.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"

namespace wf {
namespace {

// Joined in front of the `shader` attribute as it stands, so a material that names "Lit" loads
// "Shaders/Lit".
constexpr std::string_view kShaderFolder = "Shaders/";
constexpr std::string_view kShaderPrelude = "Shaders/Common";
constexpr std::string_view kSpriteSettingsExtension[] = {".sprite"};

// Only the part after the last separator is kept: "Props/Wood" gives "Wood".
std::string BareName(const ResourceFile& file) {
    return std::filesystem::path(file.Path).filename().string();
}

// The border goes through a `Vec4` and is copied over last. A throw can leave `settings` partly
// filled, which does no harm because `Sprite::Load` then returns null.
void ReadSpriteSettings(const ContentElement& element, SpriteSettings& settings) {
    Vec4 border{};
    Fields fields;
    fields("pivot", settings.Pivot);
    fields("pixelsPerUnit", settings.PixelsPerUnit);
    fields("border", border);
    element.ReadInto(fields);
    // Zero is refused along with negative numbers.
    if (settings.PixelsPerUnit <= 0) throw ContentError("pixelsPerUnit must be above 0");
    settings.Border = {border.x, border.y, border.z, border.w};
}

/// Reads a property's `value`, and whatever else `fields` lists.
template <class T>
T ReadValue(const ContentElement& element, Fields fields = {}) {
    T value{};
    fields("value", value);
    // `name` is passed over here because `ReadProperty` has already read it for itself.
    element.ReadAttributesInto(fields, {}, [](std::string_view attribute) { return attribute != "name"; });
    return value;
}

void ReadTexture(const ContentElement& element, const std::string& name, Material& material) {
    MaterialTexture slot;
    Fields fields;
    fields("wrap", slot.Wrap);
    fields("scale", slot.Scale);
    fields("offset", slot.Offset);
    // `ReadValue` fills `slot` as well as returning the texture, so this line must stay ahead of
    // the three that read `slot`.
    material.SetTexture(name, ReadValue<Asset<Texture>>(element, fields).Shared());
    material.SetTextureWrap(name, slot.Wrap);
    material.SetTextureScale(name, slot.Scale);
    material.SetTextureOffset(name, slot.Offset);
}

// The element's own name picks the type, and the match is exact: "float" ends in the error below.
void ReadProperty(const ContentElement& element, Material& material) {
    const std::string name = element.Required("name");
    if (element.Name() == "Float") return material.SetFloat(name, ReadValue<float>(element));
    if (element.Name() == "Vector") return material.SetVector(name, ReadValue<Vec4>(element));
    if (element.Name() == "Color") return material.SetColor(name, ReadValue<Color>(element));
    if (element.Name() == "Texture") return ReadTexture(element, name, material);
    throw ContentError("a property is a Float, a Vector, a Color or a Texture");
}

// The attributes come first because the shader and the render state are needed to construct the
// material; the child elements are then set on it one by one.
Material ReadMaterial(const ContentElement& element) {
    std::string shaderName;
    RenderState state;
    Fields fields;
    fields("shader", shaderName);
    fields("surface", state.Kind);
    fields("blend", state.Blend);
    fields("twoSided", state.IsTwoSided);
    fields("depthTest", state.TestsDepth);
    fields("order", state.Order);
    element.ReadAttributesInto(fields, {});

    Material material(Resources::Load<Shader>(std::string(kShaderFolder) + shaderName), state);
    // Checked before the properties are read, so that a wrong shader name is what gets reported.
    if (!material.GetShader()) throw ContentError(fmt::format("there is no shader '{}'", shaderName));
    element.ForEachChild([&](const ContentElement& property) { ReadProperty(property, material); });
    return material;
}

}  // namespace

WF_RESOURCE(Texture);
WF_RESOURCE(Sprite);
WF_RESOURCE(Shader);
WF_RESOURCE(Material);

// Only the size is worked out here; the bytes go to the texture as they are. A picture whose size
// can't be read is logged and gives null.
std::shared_ptr<Texture> Texture::Load(const ResourceFile& file) {
    std::string error;
    const std::optional<Vec2i> size = Picture::ReadSize(file.Bytes, &error);
    if (!size) {
        Log::Error("{}: {}", file.Name, error);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(file.Bytes, *size));
    texture->name = BareName(file);
    return texture;
}

// The sprite's path serves twice: for its texture, and with ".sprite" for its settings.
std::shared_ptr<Sprite> Sprite::Load(const ResourceFile& file) {
    std::shared_ptr<Texture> texture = Resources::Load<Texture>(file.Path);
    const std::optional<ResourceFile> settingsFile = Resources::Read(file.Path, kSpriteSettingsExtension);
    SpriteSettings settings;
    const auto read = [&](const ContentElement& root) { ReadSpriteSettings(root, settings); };
    // A missing settings file is fine and leaves the defaults, but one that fails to read costs
    // the whole sprite. The file is read inside this condition, so `settings` is complete only
    // after it.
    if (!texture || (settingsFile && !ReadContentFile(*settingsFile, "Sprite", read))) return nullptr;
    return std::make_shared<Sprite>(std::move(texture), settings);
}

// A missing prelude is passed on as empty text and does not stop the load.
std::shared_ptr<Shader> Shader::Load(const ResourceFile& file) {
    const std::optional<ResourceFile> prelude = Resources::Read(kShaderPrelude, kExtensions);
    return std::make_shared<Shader>(file.Name, prelude ? prelude->Bytes : "", file.Bytes);
}

std::shared_ptr<Material> Material::Load(const ResourceFile& file) {
    std::shared_ptr<Material> material;
    const auto read = [&](const ContentElement& root) { material = std::make_shared<Material>(ReadMaterial(root)); };
    // `material` is set only inside `read`, so the dereference below relies on a true result
    // meaning that `read` has run to its end.
    if (!ReadContentFile(file, "Material", read)) return nullptr;
    material->name = BareName(file);
    return material;
}

}  // namespace wf
