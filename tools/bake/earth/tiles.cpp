/*
 * Resamples a map of the whole earth into square tiles and turns heights into surface directions.
 * cutTile computes the filter weights for both axes once, then builds each row in two passes:
 * mixRows blends four map rows into a line of floats, and mixColumns blends along that line into
 * bytes. Columns wrap round the globe, while rows beyond a pole repeat the outermost one.
 * normalMap handles its rows in parallel, each writing only its own row.
 */
#include "bake/earth/tiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "bake/parallel.h"

namespace bake {
namespace {

using engine::Bitmap;

constexpr int tapCount = 4;

/// How one texel is mixed from the map's pixels along one axis.
struct Taps {
    int first;
    float weights[tapCount];
};

/// Catmull-Rom weights for each texel of the tile numbered `tile`, of `tileCount` that share `mapSize` pixels.
std::vector<Taps> tapsAlong(int mapSize, int tileCount, int tile, int size) {
    std::vector<Taps> taps;
    for (int texel = 0; texel < size; ++texel) {
        // Dividing by size - 1 puts the first and last texels on the tile's edges, so `size` must
        // be at least 2. The 0.5 converts to pixel centres. With 1600 pixels in 16 tiles, the last
        // texel of tile 0 and the first of tile 1 both land on 99.5.
        const double position = (tile + texel / (size - 1.0)) * mapSize / tileCount - 0.5;
        const double before = std::floor(position);
        const auto t = static_cast<float>(position - before);
        const float s = 1 - t;
        // The four weights add up to 1. Halfway between pixels they are -0.0625, 0.5625, 0.5625
        // and -0.0625.
        taps.push_back(
            {static_cast<int>(before) - 1,
             {-0.5f * t * s * s, 1 + t * t * (1.5f * t - 2.5f), 1 + s * s * (1.5f * s - 2.5f), -0.5f * s * t * t}});
    }
    return taps;
}

// The width is added because % keeps the sign of a negative number. One addition is enough down to
// -width; the first tile begins at a small negative column.
int wrapped(int x, const Bitmap& map) {
    return (x + map.width()) % map.width();
}

const std::uint8_t* clampedRow(const Bitmap& map, int y) {
    return map.row(std::clamp(y, 0, map.height() - 1)).data();
}

// The clamp is needed because the negative outer weights can push a mix below 0 or above 255
// beside a sharp edge.
std::uint8_t toByte(float value) {
    return value <= 0 ? 0 : value >= 255 ? 255 : static_cast<std::uint8_t>(std::lrint(value));
}

/// Mixes the map's rows into `line`, which begins at the map's column `left` and may run over its edge.
void mixRows(const Bitmap& map, const Taps& taps, int left, std::vector<float>& line) {
    const int channels = map.channels();
    const int rowSize = map.width() * channels;
    const auto [w0, w1, w2, w3] = taps.weights;
    const std::uint8_t* const row0 = clampedRow(map, taps.first);
    const std::uint8_t* const row1 = clampedRow(map, taps.first + 1);
    const std::uint8_t* const row2 = clampedRow(map, taps.first + 2);
    const std::uint8_t* const row3 = clampedRow(map, taps.first + 3);
    // Counts bytes, not pixels, so the wrap at rowSize goes from the last channel of the last
    // column to the first channel of column 0.
    int i = wrapped(left, map) * channels;
    for (float& value : line) {
        value = w0 * row0[i] + w1 * row1[i] + w2 * row2[i] + w3 * row3[i];
        if (++i == rowSize) i = 0;
    }
}

// `left` must be the column at which mixRows began the line, as it turns map columns into offsets.
// `step` reaches the same channel of the next pixel.
void mixColumns(const float* line, int left, const std::vector<Taps>& columns, int channels, std::uint8_t* out) {
    const std::ptrdiff_t step = channels;
    for (const Taps& taps : columns) {
        const auto [w0, w1, w2, w3] = taps.weights;
        const float* in = line + (taps.first - left) * step;
        for (int channel = 0; channel < channels; ++channel, ++in)
            *out++ = toByte(w0 * in[0] + w1 * in[step] + w2 * in[2 * step] + w3 * in[3 * step]);
    }
}

/// The height of white, in earth radii: about 6.4 km, times 25.
constexpr float reliefHeight = 0.025f;

void writeNormals(const Bitmap& heights, int y, std::uint8_t* out) {
    // Also used for the step to the east, which suits a map twice as wide as it is high.
    const float pixelAngle = std::numbers::pi_v<float> / static_cast<float>(heights.height());
    // The Sobel sums below are eight times the rise over one pixel.
    const float northScale = reliefHeight / 255 / 8 / pixelAngle;
    // Near the poles a pixel is so narrow that one step of grey would be a cliff.
    const float eastScale = northScale / std::max(0.25f, std::sin((static_cast<float>(y) + 0.5f) * pixelAngle));
    const std::uint8_t* const north = clampedRow(heights, y - 1);
    const std::uint8_t* const here = clampedRow(heights, y);
    const std::uint8_t* const south = clampedRow(heights, y + 1);

    for (int x = 0; x < heights.width(); ++x) {
        const int west = wrapped(x - 1, heights);
        const int east = wrapped(x + 1, heights);
        const int eastRise = north[east] + 2 * here[east] + south[east] - north[west] - 2 * here[west] - south[west];
        const int northRise = north[west] + 2 * north[x] + north[east] - south[west] - 2 * south[x] - south[east];
        const float eastSlope = static_cast<float>(eastRise) * eastScale;
        const float northSlope = static_cast<float>(northRise) * northScale;
        // Brings the vector (-eastSlope, -northSlope, 1) to length 127. Level ground gives 128,
        // 128, 255; an east slope of 1 gives a scale of 89.8 and the bytes 38, 128, 218.
        const float scale = 127 / std::sqrt(eastSlope * eastSlope + northSlope * northSlope + 1);
        *out++ = toByte(128 - eastSlope * scale);
        *out++ = toByte(128 - northSlope * scale);
        *out++ = toByte(128 + scale);
    }
}

}  // namespace

Bitmap cutTile(const Bitmap& map, int column, int row, int size) {
    const std::vector<Taps> columns = tapsAlong(map.width(), tileColumns, column, size);
    const std::vector<Taps> rows = tapsAlong(map.height(), tileRows, row, size);
    // The line spans from the first tap of the first texel to the last tap of the last. For tile 0
    // of 16 on a map 1600 wide that is columns -2 to 101, or 104 pixels.
    const int left = columns.front().first;
    std::vector<float> line(static_cast<std::size_t>(columns.back().first + tapCount - left) * map.channels());

    Bitmap tile(size, size, map.channels());
    for (int y = 0; y < size; ++y) {
        mixRows(map, rows[y], left, line);
        mixColumns(line.data(), left, columns, map.channels(), tile.row(y).data());
    }
    return tile;
}

Bitmap normalMap(const Bitmap& heights) {
    // With one channel, a column number is also the byte's index in its row, as writeNormals
    // assumes.
    const Bitmap grey = heights.withChannels(1);
    Bitmap normals(grey.width(), grey.height(), 3);
    inParallel(grey.height(), [&](std::size_t index) {
        const int y = static_cast<int>(index);
        writeNormals(grey, y, normals.row(y).data());
    });
    return normals;
}

}  // namespace bake
