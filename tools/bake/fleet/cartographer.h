#pragma once

#include "bake/fleet/fleet.h"
#include "bake/fleet/map_projection.h"
#include "bake/fleet/typeface.h"
#include "bake/sources/atlas.h"
#include "bake/sources/cities.h"

namespace bake::fleet {

/// Draws the flat maps of footprints, at the sizes the application keeps them in. Safe from several threads at once.
class Cartographer {
public:
    /// `typefaces` must outlive this.
    Cartographer(const Atlas& atlas, const std::vector<City>& cities, const Typefaces& typefaces);

    /// With a title, signal levels, a few cities and a legend.
    engine::Bitmap drawMap(const Satellite& satellite, const Footprint& footprint) const;

    /// Without lettering.
    engine::Bitmap drawThumbnail(const Footprint& footprint) const;

private:
    void drawEarth(Canvas& canvas, const MapProjection& projection, bool inDetail) const;
    void nameCities(Canvas& canvas, const MapProjection& projection, const std::vector<Point>& levels) const;
    std::vector<Point> writeLevels(Canvas& canvas, const MapProjection& projection, const Footprint& footprint) const;
    void writeHeading(Canvas& canvas, const Satellite& satellite, const Footprint& footprint) const;
    void writeLegend(Canvas& canvas, const Footprint& footprint) const;

    std::vector<GlobeLine> _land;
    std::vector<GlobeLine> _graticule;
    std::vector<City> _cities;
    const Typefaces& _typefaces;
};

}  // namespace bake::fleet
