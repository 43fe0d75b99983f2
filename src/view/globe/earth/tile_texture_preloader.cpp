#include "view/globe/earth/tile_texture_preloader.h"

#include <fmt/core.h>

#include <algorithm>

#include "async/run_on_ui_thread.h"
#include "async/task_executor.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"

namespace kav::view::orbitalPage::earth {

using namespace halcyra::async;

namespace {

/// Of batches decoded at once.
constexpr int WORKERS = 5;

}  // namespace

void TileTexturePreloader::onFirstFrame() {
    // Both pictures of a tile come together, so that the first tiles are whole early.
    for (int row = 0; row < 1 << _level; ++row)
        for (int column = 0; column < 2 << _level; ++column)
            for (TileTextures TextureRepository::*kind : {&TextureRepository::color, &TextureRepository::normal})
                _pictures.push_back({kind, fmt::format("tx_{}_{}", column, row)});
    decodeAhead();
}

void TileTexturePreloader::onFrame() {
    if (_delivered == _pictures.size()) return engine::destroy(*this);
    decodeAhead();
}

void TileTexturePreloader::decodeAhead() {
    // A worker takes a few pictures at a time, since each batch waits for a frame to be handed over.
    const int batch = std::max(1, _decodedAhead / WORKERS);
    while (_started < _pictures.size() && _batchesRunning < WORKERS &&
           _decoding + engine::RenderSystem::current().preloading() + batch <= std::max(_decodedAhead, batch)) {
        const size_t first = _started;
        const size_t end = std::min(_pictures.size(), first + batch);
        std::vector<Picture> share(_pictures.begin() + static_cast<std::ptrdiff_t>(first),
                                   _pictures.begin() + static_cast<std::ptrdiff_t>(end));
        _started = end;
        _decoding += static_cast<int>(end - first);
        ++_batchesRunning;
        const auto load = std::make_shared<ThreadedTask<Loaded>>(
            // With copies of what it reads, since the preloader may go meanwhile.
            [share = std::move(share), textures = _textureRepository, resources = engine::resources()] {
                Loaded loaded;
                for (const Picture& picture : share)
                    loaded.push_back((textures.*picture.kind).load(resources, picture.name));
                return loaded;
            });
        TaskExecutor::startFor(*this, RunOnUIThreadHelper::continueOnUIThread(load, *this),
                               [this, first](const Loaded& loaded) { deliver(first, loaded); });
    }
}

void TileTexturePreloader::deliver(size_t first, Loaded loaded) {
    --_batchesRunning;
    _early.emplace(first, std::move(loaded));
    for (auto next = _early.begin(); next != _early.end() && next->first == _delivered; next = _early.erase(next))
        for (std::shared_ptr<engine::Texture>& texture : next->second) {
            const Picture& picture = _pictures[_delivered++];
            --_decoding;
            if (!texture) continue;
            engine::RenderSystem::current().preload(texture);
            (_textureRepository.*picture.kind).keep(picture.name, std::move(texture));
        }
    decodeAhead();
}

}  // namespace kav::view::orbitalPage::earth
