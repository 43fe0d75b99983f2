#pragma once

#include "model/common/coordinate.h"
#include "model/common/entity_list.h"
#include "model/satellites/searchable_entity.h"

namespace kav::model::inline teleports {

enum class TeleportStatus { Owned, ThirdParty };

struct TeleportStatusExtension {
    /// Throws ArgumentError for anything but exactly "owned" and "third_party".
    static TeleportStatus ToTeleportStatus(const OptionalText& stringValue);
    static OptionalText ConvertToString(TeleportStatus status);
};

/// What a teleport is in the fleet's document as well as in the model.
struct TeleportFields {
    int id = 0;
    OptionalText name;
    float latitude = 0;
    float longitude = 0;
    OptionalText vantrix_location;
    OptionalText address;
    OptionalText status;
    OptionalText type;
    OptionalText feature;  ///< Contains "ip" for data and "video" for video; none at all matches every filter.
    OptionalText description;
    OptionalText plain_description;
    std::vector<int> footprint_ids;
    std::vector<int> satellite_ids;

    void mapKeys(engine::json::Keys& keys);
};

/// A ground station.
class Teleport final : public SearchableEntity, public TeleportFields {
public:
    explicit Teleport(TeleportFields fields = {}) : TeleportFields(std::move(fields)) {}

    Coordinate coordinate() const { return {longitude, latitude}; }
    TeleportStatus Status() const { return TeleportStatusExtension::ToTeleportStatus(status); }

    std::vector<OptionalText> searchableTexts() const override { return {name, address}; }
};

class Teleports : public EntityList<Teleport> {
public:
    using EntityList::EntityList;

    List& teleports() { return _items; }
};

}  // namespace kav::model::inline teleports
