#pragma once

#include "engine/scene/component.h"
#include "view/globe/earth/texture_repository.h"

namespace kav::view::orbitalPage::earth {

struct TileTexturePreloaderValues {
    TextureRepository _textureRepository;
    int _level = 0;  ///< Of the tiling whose textures are loaded.
};

/// Loads the tiles' textures on workers from the first frame on, and has the graphics side take them a few at a time,
/// so that building the tiles later neither decodes nor uploads in one long frame.
class TileTexturePreloader final : public engine::Component, private TileTexturePreloaderValues {
public:
    using Values = TileTexturePreloaderValues;
    explicit TileTexturePreloader(Values values = {}) : Values(std::move(values)) {}

private:
    void onFirstFrame() override;
    void preload(const TileTextures& textures, int workers);
};

}  // namespace kav::view::orbitalPage::earth
