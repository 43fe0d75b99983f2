#include "engine/render/sprite.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <optional>
#include <unordered_map>

#include "core/errors.h"
#include "engine/engine.h"
#include "engine/image/codec.h"
#include "engine/render/pixels.h"
#include "engine/storage/resources.h"

namespace engine {

namespace {

Sprite decoded(const std::string& bytes, const std::string& name) {
    const Bitmap bitmap = decodeImage(bytes);
    return {bitmap, Vector2(bitmap.width(), bitmap.height()) / float{KAV_SPRITE_PIXELS_PER_UNIT}, name};
}

/// Those read ahead are decoded on a thread of their own, one at a time: a drawing of some 350 pixels a side takes some
/// milliseconds, which the start-up's frames have not to spare.
struct LoadedSprites final : System {
    struct Reading {
        std::string name;
        std::future<Sprite> sprite;
    };

    std::unordered_map<std::string, Sprite> byName;
    std::deque<std::string> ahead;
    std::optional<Reading> reading;

    void onTweens() override {
        if (reading && reading->sprite.wait_for(std::chrono::seconds(0)) == std::future_status::ready) take();
        if (reading) return;
        while (!ahead.empty()) {
            std::string name = std::move(ahead.front());
            ahead.pop_front();
            if (byName.contains(name)) continue;
            std::string bytes = resources().read(path(name));
            reading = Reading{name, std::async(std::launch::async,
                                               [bytes = std::move(bytes), name] { return decoded(bytes, name); })};
            return;
        }
    }

    /// Waits for the one being read. A drawing that cannot be read is read again by `named`, which throws.
    void take() {
        Reading done = std::move(*reading);
        reading.reset();
        try {
            byName.try_emplace(done.name, done.sprite.get());
        } catch (const core::Error&) {
        }
    }

    static std::string path(const std::string& name) { return "sprites/" + name + ".png"; }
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
    auto& loaded = Engine::current().system<LoadedSprites>();
    if (loaded.reading && loaded.reading->name == name) loaded.take();
    Sprite& sprite = loaded.byName[name];
    if (!sprite) sprite = decoded(resources().read(LoadedSprites::path(name)), name);
    return sprite;
}

void Sprite::readAhead(const std::vector<std::string>& names) {
    auto& ahead = Engine::current().system<LoadedSprites>().ahead;
    ahead.insert(ahead.end(), names.begin(), names.end());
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
