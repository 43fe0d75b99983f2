#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/math.h"
#include "engine/image/bitmap.h"

namespace engine {

/// The margins of a sliced sprite, which keep their size when it is stretched; in the sprite's units.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A drawing that is sharp at any size: it is resampled to the pixels it covers. A cheap value, which may be empty.
class Sprite {
public:
    struct Picture {
        std::uint32_t id;  ///< No other picture ever has it.
        /// RGBA; a picture in white and its shades of transparency keeps only its alpha, which stands for all four.
        Bitmap premultiplied;
        Vector2 size;
        std::string name;
        /// Each half as wide and high as the one before, for a large drawing shown much smaller; made on the main
        /// thread as drawing first asks for them.
        mutable std::vector<Bitmap> halvings;
    };

    Sprite() = default;
    /// `size` is in units, however many pixels the bitmap has.
    Sprite(const Bitmap& bitmap, Vector2 size, std::string name = {});

    /// The drawing `assets/sprites/<name>.svg`, one unit to each of its own. It is read once.
    /// Throws IoError when there is none.
    static Sprite named(const std::string& name);
    /// Reads these drawings for `named` away from the main thread, one at a time from the next frame on, so that the
    /// first frame to show them all does not read them all. Those read already are passed over.
    static void readAhead(const std::vector<std::string>& names);

    Sprite sliced(const SpriteBorder& border) const;
    Sprite sliced(float border) const { return sliced({border, border, border, border}); }

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    // These throw NullReferenceError for an empty sprite.
    const Picture& picture() const;
    const std::string& name() const { return picture().name; }
    Vector2 size() const { return picture().size; }

    const SpriteBorder& border() const { return _border; }
    bool isSliced() const { return _border != SpriteBorder{}; }

private:
    std::shared_ptr<const Picture> _picture;
    SpriteBorder _border;
};

}  // namespace engine
