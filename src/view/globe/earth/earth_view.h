#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "infrastructure/container/description.h"
#include "services/fwd.h"
#include "view/globe/earth_model_config.h"
#include "view/globe/labels/earth_labels_manager.h"

namespace kav::view::orbitalPage::earth {

class AtmosphereRing;
class BordersViewController;
class CityLabelMasker;
class EarthSector;
class OrbitRing;

struct EarthViewValues {
    engine::Template<EarthSector> _earthSectorTemplate;
    engine::Handle<BordersViewController> _bordersViewController;
    engine::Handle<CityLabelMasker> _cityLabelsMasker;
    engine::Handle<AtmosphereRing> _atmosphereRing;
    engine::Handle<OrbitRing> _orbitRing;
    std::string _countryLabels;  ///< The names of resources.
    std::string _cityLabels;
};

/// The earth as a grid of tiles, of which only those that face the camera are shown. It builds them, the borders, the
/// names, the atmosphere and the orbit in start-up tasks.
class EarthView final : public engine::Component, private EarthViewValues {
public:
    using Values = EarthViewValues;
    explicit EarthView(Values values = {}) : Values(std::move(values)) {}
    static void describe(tarvo::Description<EarthView>& type);

    void setup(const std::shared_ptr<camera::CameraMovedNotifier>& cameraMovedNotifier,
               const std::shared_ptr<common::EarthModelConfig>& earthModelConfig,
               services::task::StartupTaskExecutorService& taskExecutorService, EarthIconManager& earthIconManager);

    int getSectorCountInWidth() const { return 2 << _level; }
    int getSectorCountInHeight() const { return 1 << _level; }
    /// Throws for a tile outside the grid.
    EarthSector& getSector(int tx, int ty) const;
    /// Has tile (tx, ty) let go of its textures, if there are tiles yet. False, and nothing happens, while it is shown.
    bool releaseTextures(int tx, int ty) const;

private:
    void buildSectors(int tesselationCount);
    void updateVisibility(const camera::CameraMovedNotifier& camera);
    void loadLabels();

    EarthLabelsManager _earthLabelsManager;
    std::vector<std::vector<engine::Handle<EarthSector>>> _sectors;  ///< [column][row]
    int _level = 0;
};

}  // namespace kav::view::orbitalPage::earth
