#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sample_server/gazetteer.h"

namespace sample {

/// The answers that the sample's folder holds. Safe from several threads at once.
class Content {
public:
    /// Throws IoError when the folder holds no sample.
    explicit Content(std::string folder);

    /// A file by its path in the folder, its URLs beginning with `origin`. Nothing for any path but those of the plain
    /// files that were there at the start, however it is spelt.
    std::optional<std::string> file(const std::string& path, const std::string& origin) const;

    /// Copies the documents, with their URLs beginning with `origin`.
    void copyDocuments(const std::string& to, const std::string& origin) const;

    /// JSON naming the launched satellites that stand high enough above the place's horizon.
    std::string visibleSatellites(bake::LonLat place) const;

    /// JSON in the geocoding service's form.
    std::string geocode(std::string_view address) const;

private:
    struct Orbit {
        std::string name;
        double longitude;
    };

    std::string _folder;
    std::set<std::string> _paths;
    std::vector<Orbit> _orbits;
    mutable std::mutex _gazetteerMutex;
    mutable std::optional<Gazetteer> _gazetteer;  ///< Read when first asked, which most runs never do.
};

}  // namespace sample
