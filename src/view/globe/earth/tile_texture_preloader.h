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

class EarthView;

struct TileTexturePreloaderValues {
    TextureRepository _textureRepository;
    int _level = 0;  ///< Of the tiling whose textures are loaded.
    /// The camera from which the globe, this object's, is seen. Without one every tile is near.
    engine::Handle<engine::SceneObject> _camera;
    /// Whose tiles let their textures go when the globe turns them far away. Optional.
    engine::Handle<EarthView> _earthView;
    /// Of pictures decoded and not yet taken by the graphics side, at most. Each holds as much again as its texture
    /// will, so decoding runs only this far ahead of the uploads.
    int _decodedAhead = 20;
};

/// Loads the tiles' textures on workers from the first frame on, in the tiles' order, and has the graphics side take
/// them a few at a time, so that building the tiles later neither decodes nor uploads in one long frame. Only the
/// tiles near the camera's side of the globe hold textures: those of the far side are loaded as the globe turns them
/// near, and let go again when it turns them far away.
class TileTexturePreloader final : public engine::Component, private TileTexturePreloaderValues {
public:
    using Values = TileTexturePreloaderValues;
    explicit TileTexturePreloader(Values values = {}) : Values(std::move(values)) {}

private:
    enum class State { Waiting, Loading, Held };
    struct Picture {
        TileTextures TextureRepository::*kind;
        std::string name;
        int column, row;         ///< Of its tile, the row counted from the south.
        engine::Vector3 center;  ///< Of its tile.
        State state = State::Waiting;
    };
    using Loaded = std::vector<std::shared_ptr<engine::Texture>>;
    /// Of pictures in `_pictures`.
    using Batch = std::vector<size_t>;

    void onFirstFrame() override;
    void onFrame() override;
    /// Lets go of the pictures of tiles turned far away, and starts decoding the next near ones while there is room.
    void follow();
    /// Of up to `count` waiting pictures near the camera, in the tiles' order.
    Batch takeNear(size_t count);
    void deliver(size_t batch, Batch pictures, Loaded loaded);

    /// In the tiles' order.
    std::vector<Picture> _pictures;
    size_t _batchesStarted = 0;
    size_t _batchesDelivered = 0;
    /// Decoded, or being decoded, and not yet given to the graphics side.
    int _decoding = 0;
    int _batchesRunning = 0;
    /// The camera's greatest distance from the globe's centre so far, in radii.
    float _farthest = 0;
    engine::Vector3 _eye{0};  ///< The camera's place, in the globe's space.
    /// Of a tile's centre with `_eye`, the dot product from which its pictures are loaded, and that below which they
    /// are let go.
    float _nearCosine = -1;
    float _farCosine = -1;
    /// Batches that came back before one that was started earlier, by their number.
    std::map<size_t, std::pair<Batch, Loaded>> _early;
};

}  // namespace kav::view::orbitalPage::earth
