#pragma once

#include <map>

#include "engine/scene/template.h"
#include "infrastructure/container/description.h"
#include "model/satellites/channel.h"
#include "services/fwd.h"

namespace engine {
class LayoutElement;
class RawImage;
class Texture;
}  // namespace engine

namespace kav::ui::screen::satellitePanel {

struct ChannelIconValues {
    engine::Handle<engine::RawImage> _image;
    engine::Handle<engine::LayoutElement> _layoutElement;
};

/// The logo of one TV channel.
class ChannelIcon final : public engine::Component, private ChannelIconValues {
public:
    using Values = ChannelIconValues;
    explicit ChannelIcon(Values values) : Values(std::move(values)) {}

    /// The logo's longer side becomes `maxSize`.
    void setIcon(const model::Channel& channel, const std::shared_ptr<engine::Texture>& texture, float maxSize);
};

struct ChannelsPanelValues {
    engine::Handle<engine::RectTransform> _iconsContainer;
    engine::Template<ChannelIcon> _channelIconTemplate;
    float maxIconSize = 0;
    engine::Handle<engine::SceneObject> _heading;  ///< Optional: shown only once a logo stands beneath it.
};

/// The logos of the first channels that a satellite carries, downloaded one after the other while the panel is shown.
/// Its object is inactive as long as there is no channel to show.
class ChannelsPanel final : public engine::Component, private ChannelsPanelValues {
public:
    static constexpr size_t DISPLAYED_ICON_COUNT = 20;

    using Values = ChannelsPanelValues;
    explicit ChannelsPanel(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<ChannelsPanel>& type);
    void setup(std::shared_ptr<services::kavResourceAccessor::KAVResourceAccessor> resourceAccessor);

    void setSatellite(const model::SatellitePtr& satellite);
    /// Goes on from the last logo placed.
    void show();
    void hide() { _visible = false; }

    void parseJson(std::string_view json);
    void showChannelIfNecessary();
    void loadNextChannel();
    /// For the channel whose turn it is.
    void createIcon(const std::shared_ptr<engine::Texture>& texture);

private:
    void onFrame() override { loadNextChannel(); }
    void download(const model::Channel& channel);

    std::shared_ptr<services::kavResourceAccessor::KAVResourceAccessor> _resourceAccessor;
    std::vector<model::Channel> _channels;
    size_t _enumerator = 0;    ///< How many channels have had their turn.
    unsigned _generation = 0;  ///< Counts the satellites, so that answers for an earlier one are known.
    bool _visible = false;
    bool _waitingForTexture = false;
    std::map<std::string, std::shared_ptr<engine::Texture>> _textureCache;  ///< By URL.
};

}  // namespace kav::ui::screen::satellitePanel
