#pragma once

#include "services/fwd.h"
#include "ui/components/lists/heterogeneous_list_controller.h"
#include "ui/screen/satellite/big/footprint_2d_thumbnails.h"

namespace kav::ui::screen::satellitePanel {

struct Footprint2DPanelValues {
    engine::Handle<engine::RawImage> _largeView;  ///< Its object has a Rotator.
    services::TexturePtr _noDataImage;
    services::TexturePtr _loadingImage;
    engine::Handle<engine::SceneObject> _noDataNote;  ///< Optional; active along with `_noDataImage`.
    engine::Handle<engine::Text> _title;
    engine::Handle<ui::utils::components::HeterogeneousListController> _listController;
};

/// A satellite's footprints as flat maps: thumbnails of all, and one of them large. It fills itself half a second after
/// it is enabled, when its panel has opened, and holds no map while it is disabled.
class Footprint2DPanel final : public engine::Component, private Footprint2DPanelValues {
public:
    using Values = Footprint2DPanelValues;
    explicit Footprint2DPanel(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<Footprint2DPanel>& type);
    void setup(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
               std::shared_ptr<services::kavResourceAccessor::AssetAccessor> assetAccessor);

    /// While the viewer is hidden, the maps wait until it is shown.
    void setSatellite(const model::SatellitePtr& satellite);
    void show();
    void hide() { _visible = false; }

    void showFootprint(Footprint2DThumbnailData& thumbnailData);
    void onThumbnailClicked(Footprint2DThumbnailData& thumbnailData) { showFootprint(thumbnailData); }
    void setElements();
    void releaseTextures();
    void startLoading();
    void stopLoading();
    void setTexture(const services::TexturePtr& tx);

private:
    void onEnabled() override;
    void onDisabled() override;
    engine::Routine fillAfterOpening();
    void refill();
    void forgetFootprint();
    void display(const services::TexturePtr& texture) const;

    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
    std::shared_ptr<services::kavResourceAccessor::AssetAccessor> _assetAccessor;
    std::vector<std::shared_ptr<Footprint2DThumbnailData>> _footprints;
    model::FootprintInfoPtr _visibleFootprint;
    unsigned _generation = 0;  ///< Counts what the large view was asked for, so that a late map is known.
    bool _visible = false;
    bool _opening = false;   ///< Enabled, and about to fill itself.
    bool _outdated = false;  ///< The list is not that of the satellite.
};

}  // namespace kav::ui::screen::satellitePanel
