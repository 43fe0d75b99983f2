#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/post_effect.h"

namespace engine {
class RawImage;
}

namespace kav::view::orbitalPage::camera {

enum class BlurType { StandardGauss, SgxGauss };

struct BlurToRenderTargetValues {
    int downsample = 1;  ///< The blurred copy is the frame's size divided by 2 to this power.
    float blurSize = 3;
    int blurIterations = 2;
    BlurType _blurType = BlurType::StandardGauss;
    /// Pass 0 shrinks; 1 and 2 blur along one axis each, and 3 and 4 do so for SgxGauss.
    engine::Shader _blurShader;
};

/// Keeps a small, blurred copy of its camera's picture for frosted panels, and leaves the picture itself sharp.
/// The copy is kept up to date only while somebody else holds it too, so let go of it when it is not shown.
class BlurToRenderTarget final : public engine::PostEffect, private BlurToRenderTargetValues {
public:
    using Values = BlurToRenderTargetValues;
    using BlurType = camera::BlurType;
    explicit BlurToRenderTarget(Values values = {}) : Values(std::move(values)) {}

    using Values::blurIterations;
    using Values::blurSize;
    using Values::downsample;

    /// Null while disabled, and until a frame has been drawn. Another frame size brings another texture.
    const std::shared_ptr<engine::RenderTexture>& target() const { return _target; }
    void setTarget(std::shared_ptr<engine::RenderTexture> target) { _target = std::move(target); }

    void toggleEnabled() { setEnabled(!enabled()); }

    /// An image that shows the copy over the part of the screen that it covers. While each holder of the copy is
    /// one of these, only what lies beneath them is blurred anew.
    void showIn(const engine::Handle<engine::RawImage>& image);

    bool isWanted() const override { return _target.use_count() != 1; }
    void onRenderImage(const engine::RenderTexture& frame) override;
    std::optional<engine::Rect> neededArea(engine::Vector2 frame) const override;

private:
    void onCreated() override;
    void onDisabled() override;
    int firstBlurPass() const;
    /// A side of the copy, of a frame's side.
    int shrunk(int side) const { return std::max(side >> downsample, 1); }
    float spread(int iteration) const;
    void setSpread(int iteration);

    std::shared_ptr<engine::RenderTexture> _target;
    std::shared_ptr<engine::Material> _blurMaterial;
    std::vector<engine::Handle<engine::RawImage>> _shownIn;
};

}  // namespace kav::view::orbitalPage::camera
