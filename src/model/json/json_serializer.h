#pragma once

#include "engine/json/mapping.h"
#include "engine/platform/console.h"
#include "model/fwd.h"

namespace kav::utils {

/// The one way in which the content's JSON documents are read.
struct JsonSerializer {
    /// Never throws: whatever is wrong goes to the engine console. A member of the wrong kind keeps its default;
    /// malformed text, a root that does not fit or an error of a converter gives null.
    template <class T>
    static std::shared_ptr<T> Deserialize(std::string_view serializedState, engine::json::Converters converters = {}) {
        std::shared_ptr<T> result;
        engine::console::guarded([&] {
            engine::json::Reader reader(std::move(converters));
            engine::json::parse(serializedState, [&](engine::json::Value root) { reader.read(root, result); });
            if (!reader.warnings().empty()) engine::json::throwWarnings(reader);
        });
        return result;
    }

    static std::string Serialize(const std::vector<model::SatellitePtr>& localSatellites);
};

}  // namespace kav::utils
