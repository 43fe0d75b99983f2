#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

enum class TextureFit {
    Stretch,
    Contain,   ///< All of it, centred and undistorted.
    Cover,     ///< The middle of it, over the whole rectangle and undistorted.
    Backdrop,  ///< The texture is taken to fill the screen; the part behind the rectangle shows.
};

struct RawImageValues {
    std::shared_ptr<const Texture> texture;
    Color color = WHITE;
    TextureFit fit = TextureFit::Stretch;
    bool raycastTarget = true;
};

/// Shows a texture, and nothing without one. Each costs a draw call.
class RawImage final : public Graphic {
public:
    using Values = RawImageValues;
    explicit RawImage(Values values = {})
        : Graphic(values.color, values.raycastTarget), _texture(std::move(values.texture)), _fit(values.fit) {}

    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<const Texture> texture) { setAndRedraw(_texture, std::move(texture)); }

    void draw(QuadBatch& batch, Color color) const override;

private:
    std::shared_ptr<const Texture> _texture;
    TextureFit _fit;
};

}  // namespace engine
