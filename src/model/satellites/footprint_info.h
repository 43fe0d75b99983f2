#pragma once

#include "engine/json/keys_fwd.h"
#include "model/satellites/searchable_entity.h"

namespace kav::model::inline satellites {

enum class FootprintBand { UNKNOWN, C, KU, KA };

std::string toString(FootprintBand band);

/// Something of a footprint that can be downloaded.
struct FootprintResource {
    OptionalText title;
    OptionalText url;

    void mapKeys(engine::json::Keys& keys);
};

struct FootprintImage : FootprintResource {
    OptionalText size;  ///< "thumbnail" or "high".

    void mapKeys(engine::json::Keys& keys);
};

/// One coverage footprint of a satellite, without its geometry.
class FootprintInfo final : public SearchableEntity {
public:
    int id = 0;
    OptionalText name;
    OptionalText title;
    std::optional<FootprintImage> thumbnail;
    std::optional<FootprintImage> image;
    std::optional<FootprintResource> geojson;  ///< Without it the footprint cannot be drawn on the globe.
    OptionalText band;
    OptionalText coverage_type;
    OptionalText label_eirp;
    bool label_elevation = false;
    OptionalText feature;  ///< Contains "ip" for data and "video" for video.

    /// The owner. Throws when the footprint has none.
    SatellitePtr satellite() const;
    void setSatellite(std::weak_ptr<Satellite> satellite) { _satellite = std::move(satellite); }

    /// Warns each time that `band` names none.
    FootprintBand getBand() const;

    std::vector<OptionalText> searchableTexts() const override;
    OptionalText group() const override;

    void mapKeys(engine::json::Keys& keys);

private:
    std::weak_ptr<Satellite> _satellite;
};

}  // namespace kav::model::inline satellites
