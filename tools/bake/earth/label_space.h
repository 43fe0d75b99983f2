#pragma once

#include <map>
#include <string_view>

#include "bake/sources/lon_lat.h"

namespace bake {

/// The room that a name takes on the screen, in pixels from its point on the globe.
struct LabelBox {
    LonLat position;
    double zoomLevel = 0;  ///< The name shows from here on.
    double left = 0;
    double right = 0;
    double halfHeight = 0;

    /// Spaced capitals centred on the point.
    static LabelBox ofCountry(std::string_view name, LonLat position, double zoomLevel);

    /// A dot with the name beside it.
    static LabelBox ofCity(std::string_view name, LonLat position, double zoomLevel, bool textOnLeft);

    /// Whether the two meet at any zoom level that shows both, anywhere on a 1280x800 screen.
    bool meets(const LabelBox& other) const;
};

/// The names that are on the globe so far.
class LabelSpace {
public:
    /// Takes the box's room, unless another name is in it or within `margin` pixels of it.
    bool claim(const LabelBox& box, double margin = 0);

private:
    std::multimap<double, LabelBox> _byLatitude;
};

}  // namespace bake
