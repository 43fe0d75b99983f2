/*
 * Finds the entries that satellites and footprints refer to by id. Each index holds pointers to
 * one list's entries, sorted by id, and answers by binary search. It copies no entry, so the
 * document must outlive the index and its lists must not change meanwhile. Results are pointers
 * into the document too.
 */
#include "services/content/document/indexed_document.h"

#include <algorithm>

#include "core/errors.h"

namespace kav::services::kavResourceAccessor::assemblers {

template <class Entry>
IndexedDocument::Index<Entry>::Index(const dto::OptionalList<Entry>& list, const char* key) : _list(list), _key(key) {
    // An absent list leaves the index empty without an error; the look-ups throw instead, so a
    // list that is never needed may be missing.
    if (!list) return;
    _byId.reserve(list->size());
    for (const Entry& entry : *list) _byId.push_back(&entry);
    // The sort must be stable, since `first` relies on entries of one id staying in the document's
    // order.
    std::ranges::stable_sort(_byId, {}, &Entry::id);
}

template <class Entry>
std::span<const Entry* const> IndexedDocument::Index<Entry>::withId(int id) const {
    // For sorted ids 3, 7, 7, 9, the id 7 gives the two entries in the middle, and 5 gives an
    // empty span.
    return {std::ranges::lower_bound(_byId, id, {}, &Entry::id), std::ranges::upper_bound(_byId, id, {}, &Entry::id)};
}

template <class Entry>
std::vector<const Entry*> IndexedDocument::Index<Entry>::withIds(const dto::OptionalList<int>& ids,
                                                                 const char* idsKey) const {
    // Returns before `ids` is looked at, so with an empty list the satellite's ids may be absent.
    if (core::required(_list, _key).empty()) return {};

    const std::vector<int>& listed = core::required(ids, idsKey);
    std::vector<const Entry*> entries;
    entries.reserve(listed.size());
    for (const int id : listed)
        for (const Entry* entry : withId(id)) entries.push_back(entry);
    // They lie in one array, so the order of their addresses is the document's.
    std::sort(entries.begin(), entries.end());
    // `unique` drops only neighbours, so it needs the sort above. Ids 9, 3, 9 first collect three
    // entries and leave two.
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

template <class Entry>
const Entry* IndexedDocument::Index<Entry>::first(std::optional<int> id) const {
    // Checked before the id, so an absent list throws even for a footprint that names no entry.
    core::required(_list, _key);
    if (!id) return nullptr;
    const auto found = withId(*id);
    return found.empty() ? nullptr : found.front();
}

IndexedDocument::IndexedDocument(const dto::SatelliteJSONDTO& json)
    : _footprints(json.footprints, "footprints"), _bands(json.bands, "bands"), _geoJsons(json.geo_jsons, "geo_jsons") {}

std::vector<const dto::FootprintDTO*> IndexedDocument::footprintsOf(const dto::SatelliteDTO& satellite) const {
    return _footprints.withIds(satellite.footprint_ids, "footprint_ids");
}

std::vector<const dto::BandDTO*> IndexedDocument::bandsOf(const dto::SatelliteDTO& satellite) const {
    return _bands.withIds(satellite.band_ids, "band_ids");
}

const dto::GeoJsonDTO* IndexedDocument::geoJsonOf(const dto::FootprintDTO& footprint) const {
    return _geoJsons.first(footprint.geo_json_id);
}

}  // namespace kav::services::kavResourceAccessor::assemblers
