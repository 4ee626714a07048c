/*
 * Keeps a material's values and textures by name in two separate maps. Reads never add an entry:
 * they fall back to a default or null. Writes create the entry when it is missing.
 */
#include "engine/render/material.h"

namespace wf {

Material::Material(std::shared_ptr<Shader> shader, RenderState state) : shader(std::move(shader)), state(state) {}

std::shared_ptr<Material> Material::Copy() const {
    // Values and texture slots are duplicated, but the shader and the textures themselves stay
    // shared with the original.
    return std::make_shared<Material>(*this);
}

bool Material::HasProperty(std::string_view property) const {
    return values.contains(property) || textures.contains(property);
}

Vec4 Material::GetVector(std::string_view property) const {
    const auto found = values.find(property);
    if (found != values.end()) return found->second;
    // An unset main colour gives (1, 1, 1, 1), any other name (0, 0, 0, 0).
    return Vec4(property == kMainColor ? 1.f : 0.f);
}

void Material::SetVector(std::string_view property, const Vec4& value) {
    values.insert_or_assign(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetColor(std::string_view property, const Color& value) {
    SetVector(property, Vec4(value.r, value.g, value.b, value.a));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const MaterialTexture* slot = FindTexture(property);
    return slot ? slot->Source : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Replaces only the source, so a wrap, scale or offset set earlier is kept.
    Slot(property).Source = std::move(texture);
}

const MaterialTexture* Material::FindTexture(std::string_view property) const {
    const auto found = textures.find(property);
    return found != textures.end() ? &found->second : nullptr;
}

MaterialTexture& Material::Slot(std::string_view property) {
    // Adds a slot with default settings if there is none, so setting just a scale already makes
    // HasProperty true while GetTexture still gives null.
    return textures[std::string(property)];
}

}  // namespace wf
