#pragma once

#include <functional>
#include <vector>

#include "infrastructure/container/description.h"
#include "infrastructure/engine_utils/scene_object_pool.h"
#include "services/fwd.h"
#include "view/globe/icons/earth_icon_view.h"

namespace tarvo {
class TarvoContext;
}

namespace kav::ui::orbitalPage {

struct EarthIconViewManagerValues {
    engine::Handle<engine::Camera> _camera;                                       ///< The globe's.
    std::vector<engine::Template<icons::EarthIconView>> _earthIconViewTemplates;  ///< One for each type of icon.
};

/// Keeps a pooled view for each visible icon of the registry, follows the globe with them, and stacks the nearer over
/// the farther. Its object's units are pixels from the centre of the screen.
class EarthIconViewManager final : public engine::Component, private EarthIconViewManagerValues {
public:
    using Values = EarthIconViewManagerValues;
    explicit EarthIconViewManager(Values values) : Values(std::move(values)) {}
    static void describe(tarvo::Description<EarthIconViewManager>& type);

    void setup(services::earthIconManager::EarthIconManager& earthIconManager, tarvo::TarvoContext& context);

    /// The most recently added view that matches, or null.
    icons::EarthIconView* findIcon(const std::function<bool(icons::EarthIconView&)>& match) const;

private:
    using Pool = Murvane::Engine::Core::pool::ComponentPool<icons::EarthIconView>;

    void onAfterLayout() override;
    void earthIconManager_onIconAdded(const icons::IconDescriptionPtr& iconDescription);
    void earthIconManager_onIconRemoved(const icons::IconDescriptionPtr& iconDescription);
    icons::EarthIconView& instanciateElement(const engine::Template<icons::EarthIconView>& source) const;
    Pool& poolFor(icons::EarthIconType type);
    void stackByDistance();

    struct ActiveIcon {
        icons::EarthIconView* view;  ///< A child of this object, and never destroyed before it.
        bool isLeaving = false;
    };

    std::vector<std::pair<icons::EarthIconType, Pool>> _earthIconViewPools;
    std::vector<ActiveIcon> _activeIcons;  ///< The most recently added last.
    std::vector<icons::EarthIconView*> _stack;
    std::optional<size_t> _countInName;
    tarvo::TarvoContext* _context = nullptr;
};

}  // namespace kav::ui::orbitalPage
