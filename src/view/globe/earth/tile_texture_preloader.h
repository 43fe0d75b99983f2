#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry/math.h"
#include "engine/scene/component.h"
#include "view/globe/earth/texture_repository.h"

namespace kav::view::orbitalPage::earth {

struct TileTexturePreloaderValues {
    TextureRepository _textureRepository;
    int _level = 0;  ///< Of the tiling whose textures are loaded.
    /// The camera from which the globe, this object's, is seen. Without one every tile is near.
    engine::Handle<engine::SceneObject> _camera;
    /// Of pictures decoded and not yet taken by the graphics side, at most. Each holds as much again as its texture
    /// will, so decoding runs only this far ahead of the uploads.
    int _decodedAhead = 20;
};

/// Loads the tiles' textures on workers from the first frame on, in the tiles' order, and has the graphics side take
/// them a few at a time, so that building the tiles later neither decodes nor uploads in one long frame. Only the
/// tiles near the camera's side of the globe are loaded: those of the far side wait until the globe turns them near.
class TileTexturePreloader final : public engine::Component, private TileTexturePreloaderValues {
public:
    using Values = TileTexturePreloaderValues;
    explicit TileTexturePreloader(Values values = {}) : Values(std::move(values)) {}

private:
    struct Picture {
        TileTextures TextureRepository::*kind;
        std::string name;
        engine::Vector3 center;  ///< Of its tile.
    };
    using Pictures = std::vector<Picture>;
    using Loaded = std::vector<std::shared_ptr<engine::Texture>>;

    void onFirstFrame() override;
    void onFrame() override;
    /// Starts decoding the next pictures near the camera while there is room.
    void decodeAhead();
    /// Takes up to `count` of the waiting pictures near the camera, in the tiles' order.
    Pictures takeNear(size_t count);
    void deliver(size_t batch, Pictures pictures, Loaded loaded);

    /// Not started yet, in the tiles' order.
    Pictures _waiting;
    size_t _batchesStarted = 0;
    size_t _batchesDelivered = 0;
    /// Decoded, or being decoded, and not yet given to the graphics side.
    int _decoding = 0;
    int _batchesRunning = 0;
    /// The camera's greatest distance from the globe's centre so far, in radii.
    float _farthest = 0;
    /// Batches that came back before one that was started earlier, by their number.
    std::map<size_t, std::pair<Pictures, Loaded>> _early;
};

}  // namespace kav::view::orbitalPage::earth
