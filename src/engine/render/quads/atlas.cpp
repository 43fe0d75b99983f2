#include "engine/render/quads/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/device.h"
#include "engine/render/pixels.h"
#include "engine/text/fonts.h"

namespace engine {

namespace {

/// Enough for the text of most screens; a texel takes four bytes however little of the atlas is in use.
constexpr int FIRST_SIDE = 1024;
constexpr int USUAL_SIDE = 2048;
constexpr int LARGEST_SIDE = 4096;

enum class Kind : std::uint64_t { White, Sprite, Glyph };

std::uint64_t keyOf(Kind kind, std::uint64_t source, std::uint64_t first, std::uint64_t second) {
    return static_cast<std::uint64_t>(kind) << 60 | source << 24 | first << 12 | second;
}

/// Blending happens in sRGB, which starves thin light strokes on a dark ground; this gives some of it back.
std::uint8_t strengthened(std::uint8_t coverage) {
    return coverage + coverage * (255 - coverage) / 850;
}

Bitmap whiteInk(const Bitmap& coverage) {
    Bitmap ink(coverage.width(), coverage.height(), 4);
    auto value = ink.pixels().begin();
    for (const std::uint8_t covered : coverage.pixels()) value = std::fill_n(value, 4, strengthened(covered));
    return ink;
}

Bitmap withMarginBottomUp(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width() + 2, bitmap.height() + 2, 4);
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto row = bitmap.row(y);
        std::copy(row.begin(), row.end(), padded.pixel(1, bitmap.height() - y).data());
    }
    return padded;
}

/// The smallest of the drawing and its halvings that is still four times as wide and high as the result, which keeps
/// edges that fall between pixels about as crisp. Averaging a drawing of some 350 pixels a side down to a marker takes
/// some tenths of a millisecond, and two dozen markers may come in one frame; a halving takes a small part of that.
const Bitmap& sourceFor(const Sprite::Picture& picture, int width, int height) {
    const Bitmap* source = &picture.premultiplied;
    for (size_t level = 0; source->width() / 2 >= 4 * width && source->height() / 2 >= 4 * height; ++level) {
        if (level == picture.halvings.size()) picture.halvings.push_back(halved(*source));
        source = &picture.halvings[level];
    }
    return *source;
}

/// Shelves come in heights about an eighth apart, so that pictures of similar sizes share them.
int shelfHeightFor(int height) {
    int step = 4;
    while (step * 16 < height) step *= 2;
    return (height + step - 1) / step * step;
}

}  // namespace

Atlas::Atlas(Device& device, std::function<void()> beforeEmptying)
    : Texture(FIRST_SIDE, FIRST_SIDE), _device(device), _beforeEmptying(std::move(beforeEmptying)) {}

Rect Atlas::white() {
    const std::uint64_t key = keyOf(Kind::White, 0, 0, 0);
    if (!_entries.contains(key)) {
        Bitmap block(2, 2, 4);
        std::fill(block.pixels().begin(), block.pixels().end(), 255);
        add(key, block);
    }
    const Vector2 middle = _entries[key].texels.center();
    return Rect::between(middle, middle);
}

Rect Atlas::sprite(const Sprite::Picture& picture, int width, int height) {
    const std::uint64_t key = keyOf(Kind::Sprite, picture.id, width, height);
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second.texels;
    return add(key, averaged(sourceFor(picture, width, height), width, height)).texels;
}

Atlas::Entry Atlas::glyph(GlyphId id, float pixelSize, int phase) {
    const long quarters = std::lround(pixelSize * 4);
    const std::uint64_t key = keyOf(Kind::Glyph, std::uint64_t{id.face} << 16 | id.index, quarters, phase);
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;

    const float shift = static_cast<float>(phase % PHASES) / PHASES;
    const GlyphImage image = Fonts::current().rasterise(id, static_cast<float>(quarters) / 4, shift, phase != UNHINTED);
    if (image.coverage.empty()) return _entries[key];
    return add(key, whiteInk(image.coverage), Vector2(image.left, image.bottom));
}

Rect Atlas::toUv(const Rect& texels) const {
    const float texel = 1 / static_cast<float>(width());
    return {texels.x * texel, texels.y * texel, texels.width * texel, texels.height * texel};
}

Atlas::Entry Atlas::add(std::uint64_t key, const Bitmap& bitmap, Vector2 offset) {
    const Bitmap padded = withMarginBottomUp(bitmap);
    auto corner = findRoom(padded.width(), padded.height());
    if (!corner) {
        startAfresh();
        corner = findRoom(padded.width(), padded.height());
    }
    _device.write(*this, corner.value().x, corner->y, padded);
    const Vector2 inside = Vector2(*corner) + 1.f;
    return _entries[key] = {Rect::between(inside, inside + Vector2(bitmap.width(), bitmap.height())), offset};
}

std::optional<glm::ivec2> Atlas::findRoom(int roomWidth, int roomHeight) {
    const int shelfHeight = shelfHeightFor(roomHeight);
    for (Shelf& shelf : _shelves)
        if (shelf.height == shelfHeight && shelf.used + roomWidth <= width()) {
            shelf.used += roomWidth;
            return glm::ivec2(shelf.used - roomWidth, shelf.y);
        }
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (top + shelfHeight > height() || roomWidth > width()) return std::nullopt;
    _shelves.push_back({top, shelfHeight, roomWidth});
    return glm::ivec2(0, top);
}

void Atlas::startAfresh() {
    _beforeEmptying();
    _entries.clear();
    _shelves.clear();
    // Small, it grows as it fills up to the usual size; full again so soon, it cannot hold what a single frame shows.
    const std::int64_t frame = Engine::current().frameCount();
    const bool fullAgain = frame <= _emptiedInFrame + 1;
    if (width() < USUAL_SIDE || (fullAgain && width() < LARGEST_SIDE)) reallocate(width() * 2, height() * 2);
    _emptiedInFrame = frame;
}

}  // namespace engine
