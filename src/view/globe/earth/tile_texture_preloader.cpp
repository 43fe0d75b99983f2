#include "view/globe/earth/tile_texture_preloader.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "async/run_on_ui_thread.h"
#include "async/task_executor.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/storage/resources.h"
#include "view/globe/earth/earth_sector.h"

namespace kav::view::orbitalPage::earth {

using namespace halcyra::async;

namespace {

/// Of batches decoded at once.
constexpr int WORKERS = 5;

}  // namespace

void TileTexturePreloader::onFirstFrame() {
    // Both pictures of a tile come together, so that the first tiles are whole early. Rows are counted from the north.
    for (int row = 0; row < 1 << _level; ++row)
        for (int column = 0; column < 2 << _level; ++column)
            for (TileTextures TextureRepository::*kind : {&TextureRepository::color, &TextureRepository::normal})
                _waiting.push_back(
                    {kind, fmt::format("tx_{}_{}", column, row), tileCenter(_level, column, (1 << _level) - row - 1)});
    decodeAhead();
}

void TileTexturePreloader::onFrame() {
    if (_waiting.empty() && _batchesDelivered == _batchesStarted) return engine::destroy(*this);
    decodeAhead();
}

void TileTexturePreloader::decodeAhead() {
    // A worker takes a few pictures at a time, since each batch waits for a frame to be handed over.
    const int batch = std::max(1, _decodedAhead / WORKERS);
    while (_batchesRunning < WORKERS &&
           _decoding + engine::RenderSystem::current().preloading() + batch <= std::max(_decodedAhead, batch)) {
        Pictures share = takeNear(static_cast<size_t>(batch));
        if (share.empty()) return;
        _decoding += static_cast<int>(share.size());
        ++_batchesRunning;
        const auto load = std::make_shared<ThreadedTask<Loaded>>(
            // With copies of what it reads, since the preloader may go meanwhile.
            [share, textures = _textureRepository, resources = engine::resources()] {
                Loaded loaded;
                for (const Picture& picture : share)
                    loaded.push_back((textures.*picture.kind).load(resources, picture.name));
                return loaded;
            });
        TaskExecutor::startFor(*this, RunOnUIThreadHelper::continueOnUIThread(load, *this),
                               [this, number = _batchesStarted++, share = std::move(share)](const Loaded& loaded) {
                                   deliver(number, share, loaded);
                               });
    }
}

TileTexturePreloader::Pictures TileTexturePreloader::takeNear(size_t count) {
    const engine::Vector3 eye =
        _camera ? transform().inverseTransformPoint(_camera->transform().position()) : engine::Vector3(0);
    _farthest = std::max(_farthest, glm::length(eye));
    // A tile is shown while some of it lies over the horizon, which lies furthest away when the camera does. Its centre
    // may lie half a diagonal further, and half a tile more leaves the time that the globe takes to turn.
    const float span = engine::PI / static_cast<float>(1 << _level);
    const float reach = std::acos(1 / std::max(_farthest, 1.f)) + span * (std::sqrt(0.5f) + 0.5f);
    const bool everyTileIsNear = !_camera || _farthest <= 1 || reach >= engine::PI;
    const float nearest = std::cos(reach) * glm::length(eye);
    const auto isNear = [&](const Picture& picture) {
        return everyTileIsNear || glm::dot(picture.center, eye) >= nearest;
    };

    Pictures taken;
    std::erase_if(_waiting, [&](const Picture& picture) {
        if (taken.size() == count || !isNear(picture)) return false;
        // A tile that has been shown has read it already.
        if (!(_textureRepository.*picture.kind).loaded->contains(picture.name)) taken.push_back(picture);
        return true;
    });
    return taken;
}

void TileTexturePreloader::deliver(size_t batch, Pictures pictures, Loaded loaded) {
    --_batchesRunning;
    _early.emplace(batch, std::pair(std::move(pictures), std::move(loaded)));
    for (auto next = _early.begin(); next != _early.end() && next->first == _batchesDelivered;
         next = _early.erase(next), ++_batchesDelivered) {
        auto& [names, textures] = next->second;
        for (size_t i = 0; i < names.size(); ++i) {
            --_decoding;
            if (!textures[i]) continue;
            engine::RenderSystem::current().preload(textures[i]);
            (_textureRepository.*names[i].kind).keep(names[i].name, std::move(textures[i]));
        }
    }
    decodeAhead();
}

}  // namespace kav::view::orbitalPage::earth
