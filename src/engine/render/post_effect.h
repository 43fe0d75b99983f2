#pragma once

#include <memory>
#include <optional>

#include "engine/geometry/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;
struct Shader;

/// The smallest rectangle around both, or around the second alone where there is no first.
inline Rect enclosing(const std::optional<Rect>& first, const Rect& second) {
    return first ? Rect::between(glm::min(first->min(), second.min()), glm::max(first->max(), second.max())) : second;
}

/// Works on the picture of the camera on the same object, each time that picture is drawn anew. The engine then copies
/// the picture to the screen as it is. Never called without a graphics context.
class PostEffect : public Component {
public:
    /// While no effect of a camera is wanted, the camera draws straight to the screen, which saves a copy.
    virtual bool isWanted() const { return true; }
    virtual void onRenderImage(const RenderTexture& frame) = 0;
    /// The part of a picture of that size that `onRenderImage` needs, in its pixels, where the effect knows it. While
    /// the picture changes, the camera then draws straight to the screen and keeps only that part for the effect.
    virtual std::optional<Rect> neededArea(Vector2 /*frame*/) const { return std::nullopt; }

protected:
    /// Makes `material` from the shader, unless it is there already. When the shader does not compile, says so in the
    /// console, disables the effect and returns false.
    bool checkShaderAndCreateMaterial(const Shader& shader, std::shared_ptr<Material>& material);

    // These work only inside `onRenderImage`.

    /// Covers `destination` with that pass of the material. The shader finds `source` as "_MainTex", and gets
    /// `position` from -1 to 1 and `uv` from 0 to 1.
    static void blit(const Texture& source, RenderTexture& destination, const Material& material, int pass = 0);
    static void blit(const RenderTexture& source, RenderTexture& destination);
    /// A texture without depth from a pool, to which it returns when it is dropped.
    static std::shared_ptr<RenderTexture> temporary(int width, int height);
};

}  // namespace engine
