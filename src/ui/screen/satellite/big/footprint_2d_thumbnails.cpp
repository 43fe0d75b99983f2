/*
 * Supplies the data and the rows for the list of footprint thumbnails. A data object fetches its
 * pictures and passes clicks to the handler it was given; a row shows one data object, queues the
 * load of its thumbnail and lets go of it when released. The chosen flag is set from outside on
 * the data and read by the row at layout.
 */
#include "ui/screen/satellite/big/footprint_2d_thumbnails.h"

#include "async/task_executor.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "infrastructure/tasks/task_executor_service.h"
#include "model/satellites/footprint_info.h"
#include "services/content/asset_accessor.h"

namespace kav::ui::screen::satellitePanel {

using halcyra::async::Tasks;
using services::TexturePtr;
using services::TextureTask;

Footprint2DThumbnailData::Footprint2DThumbnailData(
    model::FootprintInfoPtr footprint, std::shared_ptr<services::kavResourceAccessor::AssetAccessor> assetAccessor,
    ClickHandler clickHandler)
    : footprintInfo(std::move(footprint)),
      _assetAccessor(std::move(assetAccessor)),
      _clickHandler(std::move(clickHandler)) {}

TextureTask Footprint2DThumbnailData::getThumbnailTexture() const {
    return textureOf(footprintInfo->thumbnail);
}

TextureTask Footprint2DThumbnailData::getFullImageTexture() const {
    return textureOf(footprintInfo->image);
}

// A missing picture becomes a task that yields null, so callers handle it in the same callback as
// a loaded one and need no check beforehand.
TextureTask Footprint2DThumbnailData::textureOf(const std::optional<model::FootprintImage>& image) const {
    if (image) return _assetAccessor->GetTexture(*image);
    return Tasks::create([] { return TexturePtr(); });
}

void Footprint2DThumbnailListItem::describe(tarvo::Description<Footprint2DThumbnailListItem>& type) {
    type.injectionMethod(&Footprint2DThumbnailListItem::setup, "taskExecutorService");
}

void Footprint2DThumbnailListItem::setup(std::shared_ptr<services::task::TaskExecutorService> taskExecutorService) {
    _taskExecutorService = std::move(taskExecutorService);
}

void Footprint2DThumbnailListItem::show(int, const std::shared_ptr<Footprint2DThumbnailData>& data) {
    _thumbnailData = data;
    object().setName(data->footprintInfo->name.value_or(""));
    _text->setText(data->footprintInfo->title.value_or(""));

    // The number is that of the present use of the row. If onReleased runs before the thumbnail
    // arrives, the numbers differ and the picture is dropped, so it cannot turn up beside another
    // footprint. Since show does not raise the number itself, this relies on a release between two
    // footprints.
    const auto onLoaded = [this, generation = _generation](const TexturePtr& texture) {
        if (generation == _generation) setTexture(texture);
    };
    // The queue only starts it: a row of downloads that stall would keep every footprint off the globe for minutes.
    const auto load = Tasks::continueFor(*this, data->getThumbnailTexture(), onLoaded);
    _taskExecutorService->execute(Tasks::create([load] { halcyra::async::TaskExecutor::start(load, true); }),
                                  "footprint2d image");
}

void Footprint2DThumbnailListItem::setTexture(TexturePtr tx) {
    _image->setTexture(std::move(tx));
}

void Footprint2DThumbnailListItem::onReleased() {
    // Raised before the image is cleared, so a thumbnail still on its way cannot fill the released
    // row again.
    ++_generation;
    setTexture(nullptr);
}

void Footprint2DThumbnailListItem::onAfterLayout() {
    // Read afresh at each layout, because showFootprint changes the flag without telling the rows.
    // A row that has not been given data yet shows no highlight.
    if (_highlight) _highlight->setActive(_thumbnailData && _thumbnailData->chosen);
}

}  // namespace kav::ui::screen::satellitePanel
