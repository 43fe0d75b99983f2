/*
 * Keeps a material's values in a short list searched by name, where one entry can hold both a
 * vector and a texture. The setters find or add the entry and call markChanged only when the value
 * differs, while the getters fall back to 0 or null for a name that has none.
 */
#include "engine/render/material.h"

namespace engine {

std::shared_ptr<Material> Material::flat(Color color, RenderState state) {
    auto material = std::make_shared<Material>(Shader{"flat"}, state);
    material->setColor(color);
    return material;
}

std::shared_ptr<Material> Material::depthTestedQuads() {
    return std::make_shared<Material>(Shader::quads(), TRANSLUCENT);
}

void Material::setVector(std::string_view name, const Vector4& value) {
    Property& property = findOrAdd(name);
    // A new entry starts at 0, so setting an unknown name to 0 adds it without marking a change;
    // an absent value reads as 0 anyway.
    if (property.value == value) return;
    property.value = value;
    markChanged();
}

void Material::setTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Property& property = findOrAdd(name);
    if (property.texture == texture) return;
    property.texture = std::move(texture);
    markChanged();
}

Color Material::getColor(std::string_view name) const {
    const Vector4 value = getVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vector4 Material::getVector(std::string_view name) const {
    const Property* property = find(name);
    return property ? property->value : Vector4(0);
}

std::shared_ptr<const Texture> Material::getTexture(std::string_view name) const {
    const Property* property = find(name);
    return property ? property->texture : nullptr;
}

std::vector<std::string> Material::textureNames() const {
    std::vector<std::string> names;
    for (const Property& property : _properties)
        if (property.texture) names.push_back(property.name);
    return names;
}

// Unlike the setters, this marks a change even when the time is the same.
void Material::animateUntil(double gameTime) {
    _animatedUntil = gameTime;
    markChanged();
}

const Material::Property* Material::find(std::string_view name) const {
    for (const Property& property : _properties)
        if (property.name == name) return &property;
    return nullptr;
}

Material::Property& Material::findOrAdd(std::string_view name) {
    // find gives a const pointer, so its offset is used to reach the entry for writing. The
    // returned reference lasts only until the next entry is added, which may move the list.
    if (const Property* property = find(name)) return _properties[property - _properties.data()];
    return _properties.emplace_back(Property{std::string(name)});
}

}  // namespace engine
