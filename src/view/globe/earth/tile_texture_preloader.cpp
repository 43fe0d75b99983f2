#include "view/globe/earth/tile_texture_preloader.h"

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
#include "view/globe/earth/earth_view.h"

namespace kav::view::orbitalPage::earth {

using namespace halcyra::async;

namespace {

/// Of batches decoded at once.
constexpr int WORKERS = 5;

}  // namespace

void TileTexturePreloader::onFirstFrame() {
    // Both pictures of a tile come together, so that the first tiles are whole early. Names count rows from the north.
    for (int row = (1 << _level) - 1; row >= 0; --row)
        for (int column = 0; column < 2 << _level; ++column)
            for (TileTextures TextureRepository::*kind : {&TextureRepository::color, &TextureRepository::normal})
                _pictures.push_back(
                    {kind, tileTextureName(_level, column, row), column, row, tileCenter(_level, column, row)});
    follow();
}

void TileTexturePreloader::onFrame() {
    const bool allHeld = std::ranges::all_of(_pictures, [](const Picture& p) { return p.state == State::Held; });
    // Without a camera nothing is let go, so there is nothing more to do.
    if (allHeld && !_camera) return engine::destroy(*this);
    follow();
}

void TileTexturePreloader::follow() {
    _eye = _camera ? transform().inverseTransformPoint(_camera->transform().position()) : engine::Vector3(0);
    const float distance = glm::length(_eye);
    _farthest = std::max(_farthest, distance);
    // A tile is shown while some of it lies over the horizon, which lies furthest away when the camera does. Its centre
    // may lie half a diagonal further, and half a tile more leaves the time that the globe takes to turn. A tile more
    // again keeps a tile that the globe turns to and fro from being loaded again and again.
    const float span = engine::PI / static_cast<float>(1 << _level);
    const float reach = std::acos(1 / std::max(_farthest, 1.f)) + span * (std::sqrt(0.5f) + 0.5f);
    const bool everyTileIsNear = !_camera || _farthest <= 1 || reach >= engine::PI;
    _nearCosine = everyTileIsNear ? -2 : std::cos(reach) * distance;
    _farCosine = everyTileIsNear || reach + span >= engine::PI ? -2 : std::cos(reach + span) * distance;

    for (Picture& picture : _pictures) {
        if (picture.state != State::Held || glm::dot(picture.center, _eye) >= _farCosine) continue;
        if (_earthView && !_earthView->releaseTextures(picture.column, picture.row)) continue;
        (_textureRepository.*picture.kind).forget(picture.name);
        picture.state = State::Waiting;
    }

    // A worker takes a few pictures at a time, since each batch waits for a frame to be handed over.
    const int batch = std::max(1, _decodedAhead / WORKERS);
    while (_batchesRunning < WORKERS &&
           _decoding + engine::RenderSystem::current().preloading() + batch <= std::max(_decodedAhead, batch)) {
        Batch share = takeNear(static_cast<size_t>(batch));
        if (share.empty()) return;
        std::vector<std::pair<TileTextures TextureRepository::*, std::string>> names;
        for (const size_t index : share) names.emplace_back(_pictures[index].kind, _pictures[index].name);
        _decoding += static_cast<int>(share.size());
        ++_batchesRunning;
        const auto load = std::make_shared<ThreadedTask<Loaded>>(
            // With copies of what it reads, since the preloader may go meanwhile.
            [names = std::move(names), textures = _textureRepository, resources = engine::resources()] {
                Loaded loaded;
                for (const auto& [kind, name] : names) loaded.push_back((textures.*kind).load(resources, name));
                return loaded;
            });
        TaskExecutor::startFor(*this, RunOnUIThreadHelper::continueOnUIThread(load, *this),
                               [this, number = _batchesStarted++, share = std::move(share)](const Loaded& loaded) {
                                   deliver(number, share, loaded);
                               });
    }
}

TileTexturePreloader::Batch TileTexturePreloader::takeNear(size_t count) {
    Batch taken;
    for (size_t index = 0; index < _pictures.size() && taken.size() < count; ++index) {
        Picture& picture = _pictures[index];
        if (picture.state != State::Waiting || glm::dot(picture.center, _eye) < _nearCosine) continue;
        // A tile shown before its pictures came has read them itself.
        picture.state =
            (_textureRepository.*picture.kind).loaded->contains(picture.name) ? State::Held : State::Loading;
        if (picture.state == State::Loading) taken.push_back(index);
    }
    return taken;
}

void TileTexturePreloader::deliver(size_t batch, Batch pictures, Loaded loaded) {
    --_batchesRunning;
    _early.emplace(batch, std::pair(std::move(pictures), std::move(loaded)));
    for (auto next = _early.begin(); next != _early.end() && next->first == _batchesDelivered;
         next = _early.erase(next), ++_batchesDelivered) {
        auto& [indices, textures] = next->second;
        for (size_t i = 0; i < indices.size(); ++i) {
            --_decoding;
            Picture& picture = _pictures[indices[i]];
            // Turned far away meanwhile.
            if (glm::dot(picture.center, _eye) < _farCosine) {
                picture.state = State::Waiting;
                continue;
            }
            picture.state = State::Held;
            if (!textures[i]) continue;
            engine::RenderSystem::current().preload(textures[i]);
            (_textureRepository.*picture.kind).keep(picture.name, std::move(textures[i]));
        }
    }
    follow();
}

}  // namespace kav::view::orbitalPage::earth
