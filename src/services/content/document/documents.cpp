/*
 * Reads the content server's texts for use, and checks whether a text is the kind of document
 * expected. The readers go through `JsonSerializer`, while the checks share `require`, which
 * parses the text and then lets a function inspect the result. For a fleet the inspection is the
 * assembly itself, so a text passes only if the model can be built from it.
 */
#include "services/content/document/documents.h"

#include "model/json/compact_rings.h"
#include "model/json/json_serializer.h"
#include "model/satellites/channel.h"
#include "services/content/document/assemblers.h"
#include "services/content/document/satellite_lists.h"

namespace kav::services::kavResourceAccessor::documents {

using utils::JsonSerializer;

namespace {

/// `inspect` throws when the document lacks something.
template <class Document, class Inspect>
void require(const char* what, std::string_view json, engine::json::Converters converters, Inspect inspect) {
    try {
        std::shared_ptr<Document> document;
        engine::json::Reader reader(std::move(converters));
        engine::json::parse(json, [&](engine::json::Value root) { reader.read(root, document); });
        if (!document) engine::json::throwWarnings(reader);
        inspect(document);
    } catch (const core::Error&) {
        // Errors of parsing and of `inspect` both end here. The new message names what was
        // expected, as in "The text is not a fleet", and the first error is kept as its cause.
        throw core::FormatError(std::string("The text is not ") + what, std::current_exception());
    }
}

}  // namespace

model::FootprintPtr readFootprint(const model::OptionalText& json) {
    if (!json) return nullptr;
    // The text and the converters belong together and must come from the same object, which lives
    // until the reading is done.
    const utils::CompactRings compact(*json);
    return JsonSerializer::Deserialize<model::Footprint>(compact.text(), compact.converters());
}

VisibleSatelliteIds readVisibleSatellites(const std::string& json) {
    const auto response = JsonSerializer::Deserialize<VisibleSatelliteIdsResponse>(json);
    // A null response is refused here instead of being dereferenced.
    return core::required(response, "The list of visible satellites").getSatelliteIds();
}

bool hasGeometry(const model::FootprintPtr& footprint) {
    return footprint && !footprint->features.empty();
}

void requireFleet(std::string_view json) {
    require<dto::SatelliteJSONDTO>("a fleet", json, {}, [](const auto& document) {
        // The result is thrown away; what counts is that the assemblers throw when a list they
        // need is absent, such as a satellite's `coverage_areas`.
        assemblers::SatelliteAssembler::standalone().WriteSatelliteList(*document);
        assemblers::TeleportAssembler().WriteTeleportList(*document);
    });
}

void requireFootprint(std::string_view json) {
    const utils::CompactRings compact(json);
    require<model::Footprint>("a footprint", compact.text(), compact.converters(), [](const auto& footprint) {
        // Some other JSON object may read as a footprint without features, so a successful parse
        // is not enough.
        if (!hasGeometry(footprint)) throw core::FormatError("It has no features");
    });
}

void requireChannels(std::string_view json) {
    require<model::SatelliteChannelsInfo>("a list of channels", json, {},
                                          [](const auto& info) { core::required(info->channels, "channels"); });
}

}  // namespace kav::services::kavResourceAccessor::documents
