/*
 * Loads a satellite's channel list as JSON and turns it into a row of logos, with at most one logo
 * download running at a time. setSatellite resets everything and requests the list; parseJson
 * stores it, and loadNextChannel then walks through it, called again on each frame. Textures are
 * cached by URL across satellites. The generation number separates answers for the current
 * satellite from late ones.
 */
#include "ui/screen/satellite/big/channels_panel.h"

#include <algorithm>

#include "async/task_executor.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/raw_image.h"
#include "infrastructure/engine_utils/scene_object_utils.h"
#include "infrastructure/logging/logger.h"
#include "model/json/json_serializer.h"
#include "model/satellites/satellite.h"
#include "services/content/kav_resource_accessor.h"

namespace kav::ui::screen::satellitePanel {

using halcyra::async::TaskExecutor;
using Murvane::Engine::Core::utils::SceneObjectUtils;
using services::TexturePtr;

namespace {

auto& logger = halcyra::logging::LogManager::GetLogger<ChannelsPanel>();

}  // namespace

void ChannelIcon::setIcon(const model::Channel& channel, const TexturePtr& texture, float maxSize) {
    object().setName(channel.name.value_or(""));
    _image->setTexture(texture);
    // Both sides are scaled by the same factor, so the proportions stay: 200 by 100 with a maxSize
    // of 50 gives 50 by 25.
    const engine::Vector2 size(texture->width(), texture->height());
    const engine::Vector2 fitted = size * maxSize / std::max(size.x, size.y);
    _layoutElement->setPreferredWidth(fitted.x);
    _layoutElement->setPreferredHeight(fitted.y);
}

void ChannelsPanel::describe(tarvo::Description<ChannelsPanel>& type) {
    type.injectionMethod(&ChannelsPanel::setup, "resourceAccessor");
}

void ChannelsPanel::setup(std::shared_ptr<services::kavResourceAccessor::KAVResourceAccessor> resourceAccessor) {
    _resourceAccessor = std::move(resourceAccessor);
}

void ChannelsPanel::setSatellite(const model::SatellitePtr& satellite) {
    _channels.clear();
    _enumerator = 0;
    object().setActive(false);
    SceneObjectUtils::removeAllChildren(*_iconsContainer);
    if (_heading) _heading->setActive(false);

    const std::string name = core::required(satellite, "The satellite").name.value_or("");
    // The count goes up as the callback is built, so the callback holds the new number. A list
    // that arrives after the next call finds a different number and is dropped.
    TaskExecutor::startFor(*this, _resourceAccessor->loadSatelliteChannelsJson(name),
                           [this, generation = ++_generation](const model::OptionalText& json) {
                               if (generation == _generation && json) parseJson(*json);
                           });
}

void ChannelsPanel::show() {
    _visible = true;
    showChannelIfNecessary();
}

void ChannelsPanel::parseJson(std::string_view json) {
    const auto info = kav::utils::JsonSerializer::Deserialize<model::SatelliteChannelsInfo>(json);
    // With no usable list the panel stays inactive, as setSatellite left it.
    if (!info || !info->channels) return;
    _channels = std::move(*info->channels);
    // The smaller of the two sizes is taken, so resize can only shorten the list: 35 channels
    // become 20, while 7 stay 7.
    _channels.resize(std::min(_channels.size(), DISPLAYED_ICON_COUNT));
    showChannelIfNecessary();
}

// The list and the call to show may come in either order. Both end here, and the later of the two
// gets the panel going.
void ChannelsPanel::showChannelIfNecessary() {
    if (!_visible || _channels.empty()) return;
    object().setActive(true);
    loadNextChannel();
}

// _enumerator moves on before the logo is tried, so a channel without a URL or with a failed
// download is passed over, not retried. Cached logos are placed in the same pass; the first one
// not cached starts a download and ends the pass. If the first is cached, the second has no URL
// and the third is new, _enumerator is 3 when the download starts.
void ChannelsPanel::loadNextChannel() {
    if (!_visible || _waitingForTexture) return;
    while (_enumerator < _channels.size()) {
        const model::Channel& channel = _channels[_enumerator++];
        if (!channel.logo_url) continue;
        const auto cached = _textureCache.find(*channel.logo_url);
        if (cached == _textureCache.end()) return download(channel);
        createIcon(cached->second);
    }
}

void ChannelsPanel::download(const model::Channel& channel) {
    // The URL is copied, because _channels may be replaced while the download runs. A texture that
    // comes too late for its satellite still goes into the cache, but gets no icon.
    const auto onLoaded = [this, url = *channel.logo_url, generation = _generation](const TexturePtr& texture) {
        _waitingForTexture = false;
        if (!texture) return;
        _textureCache[url] = texture;
        if (generation == _generation) createIcon(texture);
    };
    const auto onFailed = [this, name = channel.name](const auto&) {
        logger.Warn("could not download icon for channel {0}", name);
        _waitingForTexture = false;
    };
    const services::TextureTask request = _resourceAccessor->loadChannelIcon(*channel.logo_url);
    // Set before the start: if a callback ran at once, setting the flag afterwards would leave it
    // on and stop all further logos.
    _waitingForTexture = true;
    TaskExecutor::startFor(*this, request, onLoaded, onFailed);
}

void ChannelsPanel::createIcon(const TexturePtr& texture) {
    // _enumerator already points past the channel in hand. It cannot move during a download,
    // because loadNextChannel returns while _waitingForTexture is set.
    const model::Channel& channel = _channels.at(_enumerator - 1);
    SceneObjectUtils::instanciateAtOrigin(_channelIconTemplate, *_iconsContainer)
        .setIcon(channel, texture, maxIconSize);
    if (_heading) _heading->setActive(true);
}

}  // namespace kav::ui::screen::satellitePanel
