#include "engine/render/sprite.h"

#include <atomic>
#include <unordered_map>

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/image/codec.h"
#include "engine/render/pixels.h"
#include "engine/storage/resources.h"

namespace engine {

namespace {

struct LoadedSprites final : System {
    std::unordered_map<std::string, Sprite> byName;
};

/// The alpha alone, when each colour value equals it: a quarter of the memory for the many icons drawn in white.
Bitmap withoutWhite(Bitmap premultiplied) {
    const auto values = premultiplied.pixels();
    for (size_t i = 0; i < values.size(); i += 4)
        if (values[i] != values[i + 3] || values[i + 1] != values[i + 3] || values[i + 2] != values[i + 3])
            return premultiplied;
    Bitmap alpha(premultiplied.width(), premultiplied.height(), 1);
    for (size_t i = 0; i < values.size(); i += 4) alpha.pixels()[i / 4] = values[i + 3];
    return alpha;
}

}  // namespace

Sprite::Sprite(const Bitmap& bitmap, Vector2 size, std::string name) {
    static std::atomic<std::uint32_t> lastId = 0;
    if (bitmap.empty() || !(size.x > 0 && size.y > 0)) throw core::ArgumentError("A sprite needs pixels and a size");
    Bitmap pixels = bitmap.withChannels(4);
    premultiply(pixels);
    _picture = std::make_shared<Picture>(Picture{++lastId, withoutWhite(std::move(pixels)), size, std::move(name)});
}

Sprite Sprite::named(const std::string& name) {
    Sprite& sprite = Engine::current().system<LoadedSprites>().byName[name];
    if (!sprite) {
        const Bitmap bitmap = decodeImage(resources().read("sprites/" + name + ".png"));
        sprite = Sprite(bitmap, Vector2(bitmap.width(), bitmap.height()) / float{KAV_SPRITE_PIXELS_PER_UNIT}, name);
    }
    return sprite;
}

Sprite Sprite::sliced(const SpriteBorder& border) const {
    Sprite copy = *this;
    copy._border = border;
    return copy;
}

const Sprite::Picture& Sprite::picture() const {
    return core::required(_picture, "The sprite");
}

}  // namespace engine
