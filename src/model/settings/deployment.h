#pragma once

#include <string>
#include <vector>

#include "engine/json/keys_fwd.h"
#include "model/fwd.h"

namespace kav {

/// What differs from one operator to the next, from the resource deployment.json. An absent name matches nothing.
struct Deployment {
    /// A number that one footprint's document is known to misspell.
    struct FootprintRepair {
        std::string footprintName;
        std::string malformed;
        std::string corrected;

        void mapKeys(engine::json::Keys& keys);
    };

    struct Analytics {
        std::string apiKey;

        void mapKeys(engine::json::Keys& keys);
    };

    /// Typed into any text field, each of these sets off one maintenance action.
    struct ServiceWords {
        model::OptionalText demo;
        model::OptionalText footprints;
        model::OptionalText mailLogs;
        model::OptionalText clearCache;
        model::OptionalText quit;

        void mapKeys(engine::json::Keys& keys);
    };

    std::string mailToUrl;
    std::string webSiteUrl;
    std::string assetServerUrl;  ///< Where the footprints' files lie; without a trailing slash.

    model::OptionalText vicinitySatelliteName;  ///< Its position is followed by "Vicinity".
    model::OptionalText hiddenOfficeName;       ///< Left out of the offices.
    model::OptionalText shiftedOfficeName;      ///< Its icon stands a little to the south, clear of a neighbour.
    std::vector<std::string> leftLabelledTeleportNames;
    std::vector<FootprintRepair> footprintRepairs;

    ServiceWords serviceWords;
    float inactivityDelayInSeconds = 120;

    std::string stagingCredential;  ///< For HTTP Basic authentication, in Base64.
    Analytics analytics;

    /// Read on first use in each engine. A resource that does not read is reported, and the defaults hold.
    static const Deployment& current();

    void mapKeys(engine::json::Keys& keys);
};

}  // namespace kav
