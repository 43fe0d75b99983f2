#pragma once

#include <vector>

#include "async/task.h"
#include "model/common/coordinate.h"

namespace kav::services::geocoding {

/// A named place.
class GeoCodingResult {
public:
    virtual ~GeoCodingResult() = default;

    virtual model::OptionalText name() const = 0;
    virtual model::Coordinate coordinate() const = 0;
    virtual std::string ToString() const = 0;
};

using GeoCodingResultPtr = std::shared_ptr<GeoCodingResult>;

/// The places that match an address, in the order of the service's answer.
class GeoCodingResults {
public:
    virtual ~GeoCodingResults() = default;

    virtual std::vector<GeoCodingResultPtr> items() const = 0;
    virtual int Count() const = 0;
};

using GeoCodingResultsPtr = std::shared_ptr<GeoCodingResults>;

/// Turns a typed address into places. It is a component of the scene, not a binding of the container.
class GeoCodingService {
public:
    virtual ~GeoCodingService() = default;

    /// The results are never null: no such place gives an empty list, and a bad answer fails the task.
    virtual halcyra::async::TaskPtr<GeoCodingResultsPtr> search(const std::string& address) = 0;
};

}  // namespace kav::services::geocoding
