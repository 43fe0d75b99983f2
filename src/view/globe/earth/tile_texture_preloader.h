#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "view/globe/earth/texture_repository.h"

namespace kav::view::orbitalPage::earth {

struct TileTexturePreloaderValues {
    TextureRepository _textureRepository;
    int _level = 0;  ///< Of the tiling whose textures are loaded.
    /// Of pictures decoded and not yet taken by the graphics side, at most. Each holds as much again as its texture
    /// will, so decoding runs only this far ahead of the uploads.
    int _decodedAhead = 20;
};

/// Loads the tiles' textures on workers from the first frame on, in the tiles' order, and has the graphics side take
/// them a few at a time, so that building the tiles later neither decodes nor uploads in one long frame.
class TileTexturePreloader final : public engine::Component, private TileTexturePreloaderValues {
public:
    using Values = TileTexturePreloaderValues;
    explicit TileTexturePreloader(Values values = {}) : Values(std::move(values)) {}

private:
    struct Picture {
        TileTextures TextureRepository::*kind;
        std::string name;
    };
    using Loaded = std::vector<std::shared_ptr<engine::Texture>>;

    void onFirstFrame() override;
    void onFrame() override;
    /// Starts decoding the next pictures while there is room.
    void decodeAhead();
    void deliver(size_t first, Loaded loaded);

    std::vector<Picture> _pictures;
    size_t _started = 0;
    size_t _delivered = 0;
    /// Decoded, or being decoded, and not yet given to the graphics side.
    int _decoding = 0;
    int _batchesRunning = 0;
    /// Batches that came back before one that was started earlier, by their first picture.
    std::map<size_t, Loaded> _early;
};

}  // namespace kav::view::orbitalPage::earth
