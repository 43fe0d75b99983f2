/*
 * Goes through a JSON text once and lifts the long rings out into vectors of coordinates, leaving
 * a quoted mark and index in the copied text. The constructor follows strings and nesting to find
 * where a ring may begin, and the scanner then tries to read one there. While the copied text is
 * parsed, the geometry converter trades each mark for its ring. The converters are handed out as
 * pointers to members, so this object must outlive their use.
 */
#include "model/json/compact_rings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace kav::utils {

namespace {

// Moves forward only, and a failed read leaves the position wherever it stopped, so each attempt
// needs a scanner of its own.
class Scanner {
public:
    explicit Scanner(std::string_view text, size_t at) : _text(text), _at(at) {}

    size_t at() const { return _at; }

    void skipSpace() {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t'))
            ++_at;
    }

    bool take(char wanted) {
        skipSpace();
        if (_at >= _text.size() || _text[_at] != wanted) return false;
        ++_at;
        return true;
    }

    /// A number as JSON writes it, that a float holds.
    std::optional<float> number() {
        skipSpace();
        const size_t from = _at;
        take('-');
        // A leading zero stands alone, as JSON demands: "012" stops after the 0, and the caller
        // then misses its comma or bracket.
        if (_at < _text.size() && _text[_at] == '0')
            ++_at;
        else if (!digits())
            return std::nullopt;
        if (_at < _text.size() && _text[_at] == '.' && (++_at, !digits())) return std::nullopt;
        if (_at < _text.size() && (_text[_at] == 'e' || _text[_at] == 'E')) {
            ++_at;
            if (_at < _text.size() && (_text[_at] == '+' || _text[_at] == '-')) ++_at;
            if (!digits()) return std::nullopt;
        }
        double value = 0;
        const auto [end, error] = std::from_chars(_text.data() + from, _text.data() + _at, value);
        // 1e39 fits a double but no float, so its ring is left to the document.
        if (error != std::errc() || std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(value);
    }

    /// A list of pairs of numbers, from its opening bracket on. Anything else is left to the document.
    std::optional<std::vector<model::Coordinate>> ring() {
        if (!take('[')) return std::nullopt;
        std::vector<model::Coordinate> points;
        // At least one pair is required, so "[]" is no ring.
        do {
            if (!take('[')) return std::nullopt;
            const auto longitude = number();
            if (!longitude || !take(',')) return std::nullopt;
            const auto latitude = number();
            if (!latitude || !take(']')) return std::nullopt;
            points.emplace_back(*longitude, *latitude);
        } while (take(','));
        if (!take(']')) return std::nullopt;
        return points;
    }

private:
    bool digits() {
        const size_t from = _at;
        while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
        return _at > from;
    }

    std::string_view _text;
    size_t _at;
};

/// Found nowhere in the document, so that it cannot stand for a ring of its own making.
std::string markFor(std::string_view json) {
    for (int nonce = 0;; ++nonce)
        if (std::string mark = "ring read ahead " + std::to_string(nonce) + ":"; json.find(mark) == json.npos)
            return mark;
}

}  // namespace

// Members are built in the order of their declaration, so _mark must stay declared ahead of
// _geometries, which is given its text.
CompactRings::CompactRings(std::string_view json) : _mark(markFor(json)), _geometries(&_rings, _mark) {
    // For each open list or object, whether it lies inside the value of "coordinates".
    std::vector<bool> inCoordinates;
    bool afterCoordinatesKey = false;
    size_t copied = 0;
    for (size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (c == '"') {
            // An escape skips two characters, so that \" does not end the string; brackets inside
            // strings never reach the nesting below.
            const size_t start = ++at;
            while (at < json.size() && json[at] != '"') at += json[at] == '\\' ? 2 : 1;
            Scanner after(json, std::min(at + 1, json.size()));
            // The colon tells the key from a value that happens to be the same text.
            afterCoordinatesKey = json.substr(start, at - start) == "coordinates" && after.take(':');
        } else if (c == '[' || c == '{') {
            const bool inside = !inCoordinates.empty() && inCoordinates.back();
            // In a MultiPolygon the key admits the outermost list, a polygon's list fails as a
            // ring at its third bracket, and the list within it is tried next.
            if (inside && c == '[') {
                Scanner scanner(json, at);
                if (auto ring = scanner.ring(); ring && ring->size() >= MIN_POINTS) {
                    _text.append(json.substr(copied, at - copied))
                        .append('"' + _mark + std::to_string(_rings.size()) + '"');
                    _rings.push_back(std::move(*ring));
                    copied = scanner.at();
                    // The loop's own increment then lands just behind the ring, whose brackets
                    // therefore never enter inCoordinates.
                    at = copied - 1;
                    continue;
                }
            }
            inCoordinates.push_back(inside || afterCoordinatesKey);
            afterCoordinatesKey = false;
        } else if (c == ']' || c == '}') {
            if (!inCoordinates.empty()) inCoordinates.pop_back();
        }
    }
    _text.append(json.substr(std::min(copied, json.size())));
}

engine::json::Converters CompactRings::converters() const {
    return {&_coordinates, &_geometries};
}

}  // namespace kav::utils
