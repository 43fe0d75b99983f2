/*
 * Prepares bitmaps for the graphics side by multiplying in the alpha, making mipmap levels and
 * resampling to a given size. `textureLevels` flips and premultiplies before it calls `halved`
 * repeatedly. `averaged` resamples rows first and columns second, and takes its weights for both
 * from `forEachCovered`.
 */
#include "engine/render/pixels.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/math.h"

namespace engine {

namespace {

/// Calls `add` with each source cell that the cell `index` covers, and its share; the shares add up to 1.
template <class Add>
void forEachCovered(int index, int count, int sourceCount, Add add) {
    // Cell 1 of 2 over 3 source cells has a step of 1.5 and spans 1.5 to 3, so source cell 1 gets
    // a share of 1/3 and cell 2 gets 2/3.
    const float step = static_cast<float>(sourceCount) / static_cast<float>(count);
    const float from = static_cast<float>(index) * step;
    const float to = from + step;
    for (int cell = static_cast<int>(from); cell < sourceCount && static_cast<float>(cell) < to; ++cell)
        add(cell, (std::min(to, static_cast<float>(cell + 1)) - std::max(from, static_cast<float>(cell))) / step);
}

}  // namespace

void premultiply(Bitmap& bitmap) {
    // Not to be applied twice, as the colour would be multiplied by the alpha again. Adding 127
    // rounds to the nearest value: 201 at alpha 128 becomes 101, where plain division gives 100.
    if (bitmap.channels() != 4) return;
    const auto values = bitmap.pixels();
    for (size_t i = 0; i < values.size(); i += 4)
        for (size_t channel = i; channel < i + 3; ++channel)
            values[channel] = (values[channel] * values[i + 3] + 127) / 255;
}

Bitmap halved(const Bitmap& source) {
    const size_t channels = source.channels();
    Bitmap result(std::max(source.width() / 2, 1), std::max(source.height() / 2, 1), source.channels());
    // With a single column the right neighbour is the pixel itself, and `lower` does the same for
    // a single row. An odd last row or column is otherwise left out: a width of 5 gives 2 pixels,
    // made from columns 0 to 3.
    const size_t right = source.width() > 1 ? channels : 0;
    for (int y = 0; y < result.height(); ++y) {
        const auto upper = source.row(2 * y);
        const auto lower = source.row(std::min(2 * y + 1, source.height() - 1));
        const auto row = result.row(y);
        for (size_t pixel = 0; pixel < row.size(); pixel += channels)
            for (size_t i = pixel, from = 2 * pixel; i < pixel + channels; ++i, ++from)
                row[i] = (upper[from] + upper[from + right] + lower[from] + lower[from + right] + 2) / 4;
    }
    return result;
}

std::vector<Bitmap> textureLevels(Bitmap bitmap, bool mipmaps) {
    bitmap.flipVertically();
    // Must come before the halving, or the colour of transparent pixels would bleed into the
    // smaller levels.
    premultiply(bitmap);
    std::vector<Bitmap> levels;
    levels.push_back(std::move(bitmap));
    // Halving here takes a fraction of the time that a software rasteriser takes to make mipmaps.
    while (mipmaps && (levels.back().width() > 1 || levels.back().height() > 1))
        levels.push_back(halved(levels.back()));
    return levels;
}

Bitmap averaged(const Bitmap& source, int width, int height) {
    const bool single = source.channels() == 1;
    Bitmap result(width, height, 4);
    // Holds, for one result row, the weighted sum of the source rows it covers, still at the full
    // source width.
    std::vector<Vector4> columns(source.width());
    for (int y = 0; y < height; ++y) {
        std::fill(columns.begin(), columns.end(), Vector4(0));
        forEachCovered(y, height, source.height(), [&](int sourceY, float share) {
            const std::uint8_t* value = source.row(sourceY).data();
            for (Vector4& column : columns) {
                column += (single ? Vector4(value[0]) : Vector4(value[0], value[1], value[2], value[3])) * share;
                value += single ? 1 : 4;
            }
        });
        std::uint8_t* value = result.row(y).data();
        for (int x = 0; x < width; ++x) {
            // Starting at a half makes the cast below round to the nearest value instead of down.
            Vector4 sum(0.5f);
            forEachCovered(x, width, source.width(),
                           [&](int sourceX, float share) { sum += columns[sourceX] * share; });
            for (int channel = 0; channel < 4; ++channel)
                *value++ = static_cast<std::uint8_t>(std::min(sum[channel], 255.f));
        }
    }
    return result;
}

}  // namespace engine
