#pragma once

#include <string_view>

#include "model/common/entity_list.h"
#include "model/satellites/footprint_info.h"

namespace kav::model::inline satellites {

struct Band {
    OptionalText name;
    OptionalText title;  ///< "C-band", "Ku-band" or "Ka-band".
    OptionalText polarization;
    OptionalText uplink_frequencies;
    OptionalText downlink_frequencies;
    OptionalText transponders;
    OptionalText hts;  ///< Absent rather than empty.

    void mapKeys(engine::json::Keys& keys);
};

struct CoverageArea {
    OptionalText name;
    OptionalText title;

    void mapKeys(engine::json::Keys& keys);
};

struct SatelliteId {
    int id = 0;
};

struct CalendarDate {
    int year = 0;
    int month = 0;  ///< From 1.
    int day = 0;

    bool operator==(const CalendarDate&) const = default;
};

/// What a satellite is in the fleet's document as well as in the model. A field added here is read from the
/// document, assembled and kept in the stored lists without another line.
struct SatelliteFields {
    int id = 0;
    OptionalText name;  ///< Also the key of its channel list.
    OptionalText title;
    OptionalText launch_date;  ///< Begins with YYYYMMDD.
    OptionalText launch_date_text;
    OptionalText launch_vehicle;
    OptionalText manufacturer;
    OptionalText orbital_position;  ///< Degrees without a sign; anything else when it has no place on the arc.
    OptionalText secondary_orbital_position;
    bool show_as_expected_position = false;
    bool inclined = false;
    int design_life = 0;  ///< Years; 0 or less when not given.
    bool to_be_relocated = false;
    bool commercialized = false;
    OptionalText url;
    bool deleted = false;
    OptionalText description;

    bool operator==(const SatelliteFields&) const = default;

    /// The stored lists have always held the owner's own keys between these two groups, and still do.
    void mapLeadingKeys(engine::json::Keys& keys);
    void mapTrailingKeys(engine::json::Keys& keys);
};

/// One satellite of the fleet. It must be owned by a shared_ptr, since its footprints refer back to it.
class Satellite final : public SearchableEntity,
                        public std::enable_shared_from_this<Satellite>,
                        public SatelliteFields {
public:
    enum class LongitudeDirection { west, east };

    explicit Satellite(SatelliteFields fields = {}) : SatelliteFields(std::move(fields)) {}

    std::vector<FootprintInfoPtr> footprints;
    std::vector<Band> bands;
    LongitudeDirection orbital_position_direction = LongitudeDirection::west;
    std::optional<LongitudeDirection> secondary_orbital_position_direction;
    std::vector<CoverageArea> coverage_areas;
    /// Not used by the application; these two are never filled, and kept so that stored lists keep their keys.
    OptionalText relocation_position;
    OptionalText band_comment;

    /// East positive, in (-180, 180]; 0 unless it is geostationary.
    float longitude() const;
    bool tryParseLogitude(float& angle) const;
    bool isGeostationary() const;
    bool hasSecondaryOrbitalPosition() const { return secondary_orbital_position_direction.has_value(); }

    /// `format` with the position and "E" or "W"; a position that is no number comes back as it is.
    static OptionalText formatPosition(std::string_view format, const OptionalText& position,
                                       LongitudeDirection direction);
    /// "19.2°E"
    OptionalText formatLongitude() const;
    /// "19.2E"
    OptionalText formatLongitudeWithoutDegreeChar() const;
    OptionalText formatSecondaryOrbitalPosition() const;
    /// With the secondary position, or the "Vicinity" line of the one satellite that the deployment names for it.
    std::string formatCompleteOrbitalPosition() const;

    /// Throws FormatError unless `launch_date` begins with a real date.
    CalendarDate getLaunchDate() const;
    std::vector<FootprintInfoPtr> footprintsWithGeoJson() const;

    /// Finishes a freshly built satellite: makes it the owner of its footprints.
    void onDeserialized();

    std::vector<OptionalText> searchableTexts() const override;
    std::string ToString() const { return name.value_or(""); }

    void mapKeys(engine::json::Keys& keys);
};

std::string toString(Satellite::LongitudeDirection direction);
/// False, and nothing changed, for anything but "east" and "west".
bool fromString(std::string_view text, Satellite::LongitudeDirection& direction);

class Satellites : public EntityList<Satellite> {
public:
    using EntityList::EntityList;

    /// The first with that id, or null.
    SatellitePtr getById(int satelliteId) const;
};

}  // namespace kav::model::inline satellites
