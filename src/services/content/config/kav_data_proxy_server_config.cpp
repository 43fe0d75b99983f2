#include "services/content/config/kav_data_proxy_server_config.h"

#include "core/format.h"
#include "engine/net/url.h"
#include "model/satellites/footprint_info.h"
#include "services/content/network/content_urls.h"

namespace kav::services::kavResourceAccessor::config {

std::string KAVDataProxyServerConfig::GetTextureUrl(const model::FootprintImage& image) const {
    return baseUrl + core::formatText(_textureUrl, engine::escapeUrl(urls::of(image)), image.size);
}

void KAVDataProxyServerConfig::notImplemented() {
    throw core::InvalidOperationError("Not implemented by the data proxy's configuration");
}

}  // namespace kav::services::kavResourceAccessor::config
