#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/color.h"
#include "engine/geometry/math.h"
#include "engine/render/drawn_asset.h"

namespace engine {

class Texture;

/// Names the resource `shaders/<name>.glsl`: GLSL ES 3.00, compiled once with VERTEX and once with FRAGMENT defined,
/// and with PASS as the number of a post effect's pass. `shaders/prelude.glsl` goes before it and declares the vertex
/// channels, the output and the values that the engine supplies.
struct Shader {
    std::string name;

    /// The one that quads and raw images are drawn with.
    static Shader quads() { return {"quad"}; }

    bool operator==(const Shader&) const = default;
};

enum class Blend {
    Opaque,
    Alpha,  ///< The shader gives its colour multiplied by its alpha; with alpha 0 that adds light.
    DepthOnly,
};

enum class Cull { Back, Front, None };

inline constexpr int OPAQUE_QUEUE = 2000;
inline constexpr int TRANSPARENT_QUEUE = 3000;

struct RenderState {
    int queue = OPAQUE_QUEUE;  ///< Lower queues are drawn first.
    Blend blend = Blend::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    Cull cull = Cull::Back;
};

/// Blended, two-sided, hidden by what is opaque and hiding nothing.
inline constexpr RenderState TRANSLUCENT{TRANSPARENT_QUEUE, Blend::Alpha, true, false, Cull::None};

/// A shader with values for its uniforms, by name; held by `shared_ptr`, and copied with `copy`. Main thread only.
/// A uniform without a value is 0, and a sampler without a texture is white. Setting the same value draws nothing.
class Material final : public DrawnAsset {
public:
    explicit Material(Shader shader, RenderState state = {}) : _shader(std::move(shader)), _state(state) {}

    /// Flat "_Color". With Blend::DepthOnly it makes a mask.
    static std::shared_ptr<Material> flat(Color color, RenderState state = {});
    /// For sprites and text meshes that a mask or an opaque mesh may hide.
    static std::shared_ptr<Material> depthTestedQuads();

    std::shared_ptr<Material> copy() const { return std::make_shared<Material>(*this); }

    const Shader& shader() const { return _shader; }
    const RenderState& state() const { return _state; }

    // One value serves a float, vec2, vec3 or vec4 uniform. Colours arrive as they are, with straight alpha.
    void setFloat(std::string_view name, float value) { setVector(name, {value, 0, 0, 0}); }
    void setColor(std::string_view name, Color value) { setVector(name, {value.r, value.g, value.b, value.a}); }
    void setVector(std::string_view name, const Vector4& value);
    void setTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    float getFloat(std::string_view name) const { return getVector(name).x; }
    Color getColor(std::string_view name) const;
    Vector4 getVector(std::string_view name) const;
    std::shared_ptr<const Texture> getTexture(std::string_view name) const;
    /// Of the textures that it holds.
    std::vector<std::string> textureNames() const;

    Color color() const { return getColor("_Color"); }
    void setColor(Color value) { setColor("_Color", value); }
    std::shared_ptr<const Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<const Texture> texture) { setTexture("_MainTex", std::move(texture)); }

    /// For a shader that moves with `_Time`: keeps frames coming until that game time, while the material is shown.
    void animateUntil(double gameTime);
    double animatedUntil() const { return _animatedUntil; }

private:
    struct Property {
        std::string name;
        Vector4 value{0};
        std::shared_ptr<const Texture> texture;
    };

    const Property* find(std::string_view name) const;
    Property& findOrAdd(std::string_view name);

    Shader _shader;
    RenderState _state;
    std::vector<Property> _properties;
    double _animatedUntil = 0;
};

}  // namespace engine
