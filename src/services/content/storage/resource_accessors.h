#pragma once

#include "services/content/resource_accessor.h"

namespace halcyra::network::www {
class WWWHttpService;
}

namespace kav::services::resourceAccessor {

/// The resources that are packaged with the application. A leading "data/" of a path is ignored.
class EngineResourceAccessor final : public ResourceAccessor {
public:
    /// Decodes at once. The task fails when there is no such image.
    TextureTask loadTexture(const std::string& path) override;
    /// The extension does not count. A missing resource gives an absent text.
    TextTask loadTextAsset(const std::string& path) override;
};

/// Reads files through the engine's web requests, so never within the frame that asks.
class UrlReader {
public:
    using WWWHttpService = halcyra::network::www::WWWHttpService;

protected:
    explicit UrlReader(std::shared_ptr<WWWHttpService> wwwHttpService) : _wwwHttpService(std::move(wwwHttpService)) {}

    TextureTask textureAt(const std::string& url) const;
    TextTask textAt(const std::string& url) const;

private:
    std::shared_ptr<WWWHttpService> _wwwHttpService;
};

/// Files under a base URL. Every "data/" in a path is left out.
class HttpResourceAccessor final : public ResourceAccessor, public UrlReader {
public:
    HttpResourceAccessor(std::string baseUrl, std::shared_ptr<WWWHttpService> wwwHttpService)
        : UrlReader(std::move(wwwHttpService)), _baseUrl(std::move(baseUrl)) {}

    TextureTask loadTexture(const std::string& path) override { return textureAt(urlOf(path)); }
    TextTask loadTextAsset(const std::string& path) override { return textAt(urlOf(path)); }

private:
    std::string urlOf(const std::string& path) const;

    std::string _baseUrl;
};

}  // namespace kav::services::resourceAccessor
