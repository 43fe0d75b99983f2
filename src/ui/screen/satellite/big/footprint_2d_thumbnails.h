#pragma once

#include <functional>

#include "engine/ui/events/pointer_handlers.h"
#include "infrastructure/container/description.h"
#include "services/content/content_tasks.h"
#include "services/fwd.h"
#include "ui/components/lists/list_element_template.h"

namespace engine {
class RawImage;
}

namespace kav::ui::screen::satellitePanel {

/// One footprint in the list of flat maps.
class Footprint2DThumbnailData {
public:
    using ClickHandler = std::function<void(Footprint2DThumbnailData&)>;

    Footprint2DThumbnailData(model::FootprintInfoPtr footprint,
                             std::shared_ptr<services::kavResourceAccessor::AssetAccessor> assetAccessor,
                             ClickHandler clickHandler);

    const model::FootprintInfoPtr footprintInfo;
    bool chosen = false;  ///< Whether the large view is about this one.

    /// Both give null for a footprint without that picture.
    services::TextureTask getThumbnailTexture() const;
    services::TextureTask getFullImageTexture() const;

    void onClicked() { _clickHandler(*this); }

private:
    services::TextureTask textureOf(const std::optional<model::FootprintImage>& image) const;

    std::shared_ptr<services::kavResourceAccessor::AssetAccessor> _assetAccessor;
    ClickHandler _clickHandler;
};

struct Footprint2DThumbnailListItemValues {
    engine::Handle<engine::RawImage> _image;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::SceneObject> _highlight;  ///< Optional; active in the chosen row.
};

/// A row of that list. It holds its thumbnail only as long as it shows it.
class Footprint2DThumbnailListItem final : public ui::utils::components::RowOf<Footprint2DThumbnailData>,
                                           public engine::PointerClickHandler,
                                           private Footprint2DThumbnailListItemValues {
public:
    using Values = Footprint2DThumbnailListItemValues;
    explicit Footprint2DThumbnailListItem(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<Footprint2DThumbnailListItem>& type);
    void setup(std::shared_ptr<services::task::TaskExecutorService> taskExecutorService);

    void setTexture(services::TexturePtr tx);
    void onReleased() override;
    void onPointerClick(const engine::PointerEvent&) override { _thumbnailData->onClicked(); }

private:
    void show(int index, const std::shared_ptr<Footprint2DThumbnailData>& data) override;
    void onAfterLayout() override;

    std::shared_ptr<services::task::TaskExecutorService> _taskExecutorService;
    std::shared_ptr<Footprint2DThumbnailData> _thumbnailData;
    unsigned _generation = 0;  ///< Counts the releases, so that a thumbnail that comes after one is known.
};

}  // namespace kav::ui::screen::satellitePanel
