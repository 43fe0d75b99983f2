#pragma once

#include <memory>
#include <string>

#include "engine/geometry/math.h"
#include "engine/scene/component.h"
#include "view/globe/earth/horizon.h"
#include "view/globe/earth/texture_repository.h"

namespace engine {
class Material;
}

/// Tile (tx, ty) is counted eastwards from 180° west and northwards from the south pole, and spans 180° / 2^level.
namespace kav::view::orbitalPage::earth {

/// The unit direction of the centre of tile (tx, ty), in the globe's space.
engine::Vector3 tileCenter(int level, int tx, int ty);
/// The name of the pictures of tile (tx, ty), whose rows are counted from the north.
std::string tileTextureName(int level, int tx, int ty);

struct EarthSectorGeometryValues {
    std::shared_ptr<engine::Material> _baseMaterial;
    TextureRepository _textureRepository;
};

/// Gives the mesh renderer of its object a tile's mesh, and a material of its own with the tile's textures.
class EarthSectorGeometry final : public engine::Component, private EarthSectorGeometryValues {
public:
    using Values = EarthSectorGeometryValues;
    explicit EarthSectorGeometry(Values values = {}) : Values(std::move(values)) {}

    void setup(int level, int tx, int ty, int tesselationCount);
    /// Gives the material its textures when the tile is shown, so that tiles never seen read none.
    void takeTextures();
    /// Lets them go, until the tile is shown again.
    void releaseTextures();

private:
    std::string _textureName;
    bool _texturesTaken = false;
};

struct EarthSectorValues {
    engine::Handle<EarthSectorGeometry> _geometry;
};

/// One tile of the earth. Its object is active only while its centre faces the camera and some of it, or of the lines
/// on it, is in sight: over the horizon and not turned away.
class EarthSector final : public engine::Component, private EarthSectorValues {
public:
    using Values = EarthSectorValues;
    explicit EarthSector(Values values = {}) : Values(std::move(values)) {}

    void setup(int level, int tx, int ty, int tesselationCount);
    void updateVisibility(const engine::Vector3& cameraForward, const engine::Vector3& cameraPosition);
    /// Of a tile turned far away: its textures go until it is shown again. False, and nothing happens, while it is
    /// shown.
    bool releaseTextures();

private:
    void onCreated() override;
    /// `eye` is in the globe's space.
    bool isInSightFrom(const engine::Vector3& eye);

    engine::Vector3 _centerNormal{0};
    horizon::Faces _faces;
};

}  // namespace kav::view::orbitalPage::earth
