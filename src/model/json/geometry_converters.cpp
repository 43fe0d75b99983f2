/*
 * Turns JSON values into coordinates and footprint geometries, and throws FormatError for shapes
 * it does not accept. For each polygon the geometry converter first looks for a ring that was read
 * ahead, and otherwise reads the list pair by pair. That path uses the strict coordinate reader,
 * whereas the coordinate converter first cleans stray points out of texts. Longitude comes first
 * throughout.
 */
#include "model/json/geometry_converters.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "core/errors.h"
#include "core/text.h"
#include "model/common/number_texts.h"

using engine::json::Value;
using kav::model::Coordinate;

namespace {

std::array<Value, 2> pairOf(Value value) {
    std::array<Value, 2> pair;
    if (value.firstElements(pair) < pair.size()) throw core::FormatError("A coordinate takes two elements");
    return pair;
}

float readNumber(Value value) {
    if (value.kind() != Value::Kind::Number) throw core::FormatError("Unknown coordinate type");
    const double number = value.number();
    // Checked before the cast, because converting a double beyond the range of float is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) throw core::FormatError("A coordinate is too large");
    return static_cast<float>(number);
}

}  // namespace

namespace src::utils {

Coordinate CoordinateReader::ReadCoordinate(Value data) {
    const auto [longitude, latitude] = pairOf(data);
    // The longitude's kind decides how both elements are read.
    if (longitude.kind() != Value::Kind::Text) return {readNumber(longitude), readNumber(latitude)};
    return {kav::model::parseGrouped(longitude.text()), kav::model::parseGrouped(latitude.text())};
}

}  // namespace src::utils

namespace kav::utils {

using src::utils::CoordinateReader;

Coordinate CoordinateConverter::read(Value value) const {
    const auto [longitude, latitude] = pairOf(value);
    if (longitude.kind() != Value::Kind::Text) return CoordinateReader::ReadCoordinate(value);
    return {model::parseGrouped(MakeValidValue(longitude.text())),
            model::parseGrouped(MakeValidValue(latitude.text()))};
}

std::string CoordinateConverter::MakeValidValue(std::string_view rawValue) {
    const size_t point = rawValue.find('.');
    if (point == std::string_view::npos) return std::string(rawValue);
    // "1.234.5" becomes "1.2345": the first point stays and later ones go.
    return std::string(rawValue.substr(0, point + 1)) + core::replaceAll(rawValue.substr(point + 1), ".", "");
}

model::Geometry FootprintGeometryConverter::read(Value value) const {
    const auto type = value.member("type");
    if (!type || type->kind() != Value::Kind::Text || type->text() != "MultiPolygon")
        throw core::FormatError("Only supports MultiPolygon");

    const auto polygons = value.member("coordinates");
    if (!polygons) throw core::FormatError("The geometry has no coordinates");
    model::Geometry geometry;
    polygons->forEachElement([&](Value polygon) {
        std::optional<model::Polygon> taken = takeRing(polygon);
        geometry.polygons.push_back(taken ? std::move(*taken) : parsePolygon(polygon));
    });
    return geometry;
}

// Gives nothing for a polygon that is not a single marked text, which sends the caller on to
// parsePolygon. A mark whose number is unreadable or out of range throws instead.
std::optional<model::Polygon> FootprintGeometryConverter::takeRing(Value polygon) const {
    std::array<Value, 2> rings;
    if (!_rings || polygon.kind() != Value::Kind::Array || polygon.firstElements(rings) != 1 ||
        rings[0].kind() != Value::Kind::Text || !rings[0].text().starts_with(_mark))
        return std::nullopt;
    const std::string_view number = rings[0].text().substr(_mark.size());
    size_t index = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    if (error != std::errc() || index >= _rings->size()) throw core::FormatError("No such ring was read ahead");
    // Moves the points out without copying them and leaves an empty vector, so the other indices
    // stay valid, but a second request for this one would give an empty polygon.
    return model::Polygon(std::exchange((*_rings)[index], {}));
}

model::Polygon FootprintGeometryConverter::parsePolygon(Value json) {
    // Room for two, so that a second ring shows up as a count other than 1.
    std::array<Value, 2> rings;
    if (json.firstElements(rings) != 1) throw core::FormatError("Only supports 1 coordinate sequence for multipolygon");

    std::vector<Coordinate> ring;
    ring.reserve(rings[0].size());
    rings[0].forEachElement([&](Value pair) { ring.push_back(CoordinateReader::ReadCoordinate(pair)); });
    return model::Polygon(std::move(ring));
}

void FootprintGeometryConverter::closePolygon(std::vector<Coordinate>& coordinates) {
    // On an empty list at() throws before back() is reached, where it would be undefined. Both
    // points are copies, since push_back may move the list's storage.
    const Coordinate first = coordinates.at(0);
    const Coordinate last = coordinates.back();
    const float gap = glm::distance(first.toVector2(), last.toVector2());
    // A gap of 5.5 degrees gives 5 - 1 = 4 segments, so points are added at 1/4, 2/4 and 3/4 of
    // the way, 1.375 degrees apart. Below 3 degrees only the first point is appended.
    const int segments = static_cast<int>(gap / POLYGON_CLOSING_MAX_SEGMENT_LENGTH) - 1;
    for (int k = 1; k < segments; ++k)
        coordinates.push_back(Coordinate::lerp(last, first, static_cast<float>(k) / static_cast<float>(segments)));
    coordinates.push_back(first);
}

engine::json::Converters geometryConverters() {
    // Built on the first call and kept until the program ends, so the returned pointers stay
    // valid. This geometry converter has no rings read ahead, so it parses every polygon.
    static const CoordinateConverter coordinates;
    static const FootprintGeometryConverter geometries;
    return {&coordinates, &geometries};
}

}  // namespace kav::utils
