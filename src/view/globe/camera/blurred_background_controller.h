#pragma once

#include "engine/geometry/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace kav::view::orbitalPage::camera {

class BlurToRenderTarget;

/// The colours of the image that lies over a panel's background.
struct BackgroundDarkenImageParameters {
    engine::Color _blurColor;
    engine::Color _noBlurColor;
};

struct BlurredBackgroundControllerValues {
    engine::Handle<BlurToRenderTarget> _renderTextureProvider;  ///< Without one there is no blur.
    engine::Handle<engine::RawImage> _blurImage;                ///< Give it TextureFit::Backdrop.
    engine::Handle<engine::Image> _darkenImage;
    BackgroundDarkenImageParameters _darkenImageParameters;
};

/// Frosted glass: shows the blurred globe behind a panel while there is a blur, and a denser colour otherwise.
/// The blur costs time in every frame in which one of these is enabled and the globe moves.
class BlurredBackgroundController final : public engine::Component, private BlurredBackgroundControllerValues {
public:
    using Values = BlurredBackgroundControllerValues;
    explicit BlurredBackgroundController(Values values = {}) : Values(std::move(values)) {}

    void setRenderTextureProvider(engine::Handle<BlurToRenderTarget> provider) {
        _renderTextureProvider = std::move(provider);
    }

private:
    void onEnabled() override { refresh(); }
    void onFrame() override { refresh(); }
    void onDisabled() override;
    void refresh() const;
};

}  // namespace kav::view::orbitalPage::camera
