#include "view/globe/earth/tile_texture_preloader.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "async/run_on_ui_thread.h"
#include "async/task_executor.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"

namespace kav::view::orbitalPage::earth {

using namespace halcyra::async;

namespace {

using Named = std::vector<std::pair<std::string, std::shared_ptr<engine::Texture>>>;

/// Those of the tiles, as the tiles name them.
std::vector<std::string> tileNames(int level) {
    std::vector<std::string> names;
    for (int row = 0; row < 1 << level; ++row)
        for (int column = 0; column < 2 << level; ++column) names.push_back(fmt::format("tx_{}_{}", column, row));
    return names;
}

}  // namespace

void TileTexturePreloader::onFirstFrame() {
    // The colour pictures are the largest by far.
    preload(_textureRepository.color, 3);
    preload(_textureRepository.normal, 2);
}

void TileTexturePreloader::preload(const TileTextures& textures, int workers) {
    const std::vector<std::string> names = tileNames(_level);
    for (int worker = 0; worker < workers; ++worker) {
        std::vector<std::string> share;
        for (size_t i = worker; i < names.size(); i += workers) share.push_back(names[i]);
        const auto load = std::make_shared<ThreadedTask<Named>>(
            [textures, share = std::move(share), resources = engine::resources()] {
                Named loaded;
                for (const std::string& name : share)
                    if (auto texture = textures.load(resources, name)) loaded.emplace_back(name, std::move(texture));
                return loaded;
            });
        TaskExecutor::startFor(*this, RunOnUIThreadHelper::continueOnUIThread(load, *this),
                               [textures](const Named& loaded) {
                                   for (const auto& [name, texture] : loaded) {
                                       engine::RenderSystem::current().preload(texture);
                                       textures.keep(name, texture);
                                   }
                               });
    }
}

}  // namespace kav::view::orbitalPage::earth
