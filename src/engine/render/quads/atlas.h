#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/geometry/shapes.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

namespace engine {

class Device;

/// The texture in which glyphs and sprites are kept at the sizes they are drawn at, each with a transparent margin.
/// When it is full it starts afresh, and what is still in use comes back as it is asked for. It starts small, and is
/// twice as wide and high each time it starts afresh until it has the usual size.
class Atlas final : public Texture {
public:
    static constexpr int LARGEST_SPRITE = 1022;
    static constexpr float LARGEST_GLYPH = 256;
    /// Places within a pixel at which a hinted glyph can start.
    static constexpr int PHASES = 4;
    static constexpr int UNHINTED = PHASES;

    struct Entry {
        Rect texels;        ///< Empty for a glyph without ink.
        Vector2 offset{0};  ///< Of a glyph's lower left corner from its origin.
    };

    /// `beforeEmptying` must draw whatever still refers to entries.
    Atlas(Device& device, std::function<void()> beforeEmptying);

    /// A point in the middle of opaque white texels.
    Rect white();
    Rect sprite(const Sprite::Picture& picture, int width, int height);
    /// The size counts in quarters of a pixel.
    Entry glyph(GlyphId id, float pixelSize, int phase);

    Rect toUv(const Rect& texels) const;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    /// The bitmap is premultiplied RGBA.
    Entry add(std::uint64_t key, const Bitmap& bitmap, Vector2 offset = Vector2(0));
    std::optional<glm::ivec2> findRoom(int roomWidth, int roomHeight);
    void startAfresh();

    Device& _device;
    std::function<void()> _beforeEmptying;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<Shelf> _shelves;
    std::int64_t _emptiedInFrame = -1;
};

}  // namespace engine
