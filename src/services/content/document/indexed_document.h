#pragma once

#include <span>

#include "services/content/document/dto.h"

namespace kav::services::kavResourceAccessor::assemblers {

/// A view of the fleet's document that finds entries by id, so that assembly takes time in proportion to its size.
/// A look-up throws NullReferenceError when a list that it has to read is absent.
class IndexedDocument {
public:
    IndexedDocument(const dto::SatelliteJSONDTO& json);

    // In the document's order, whatever that of the satellite's ids.
    std::vector<const dto::FootprintDTO*> footprintsOf(const dto::SatelliteDTO& satellite) const;
    std::vector<const dto::BandDTO*> bandsOf(const dto::SatelliteDTO& satellite) const;

    /// The first entry with the footprint's `geo_json_id`, or null.
    const dto::GeoJsonDTO* geoJsonOf(const dto::FootprintDTO& footprint) const;

private:
    template <class Entry>
    class Index {
    public:
        Index(const dto::OptionalList<Entry>& list, const char* key);

        std::vector<const Entry*> withIds(const dto::OptionalList<int>& ids, const char* idsKey) const;
        const Entry* first(std::optional<int> id) const;

    private:
        std::span<const Entry* const> withId(int id) const;

        const dto::OptionalList<Entry>& _list;
        const char* _key;
        std::vector<const Entry*> _byId;  ///< Sorted; those of one id in the document's order.
    };

    Index<dto::FootprintDTO> _footprints;
    Index<dto::BandDTO> _bands;
    Index<dto::GeoJsonDTO> _geoJsons;
};

}  // namespace kav::services::kavResourceAccessor::assemblers
