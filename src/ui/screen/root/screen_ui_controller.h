#pragma once

#include "core/event.h"
#include "infrastructure/container/description.h"
#include "services/fwd.h"

namespace kav::ui::utils::components::virtualKeyboard {
class VirtualKeyboard;
}
namespace kav::view::orbitalPage::camera {
class GestureProvider;
}

namespace kav::ui::screen {

using ui::utils::components::virtualKeyboard::VirtualKeyboard;

/// The root of one layout of the screen, through which all its panels are injected.
class ScreenUIController : public engine::Component {
public:
    core::Event<> closeAllRequested;

    static void describe(tarvo::Description<ScreenUIController>& type);
    void inject(std::shared_ptr<services::selectionService::SelectionService> selectionService,
                std::shared_ptr<services::panels::PanelsService> panelsService,
                view::orbitalPage::camera::GestureProvider& gestureProvider);

    virtual services::earthIconManager::EarthIconAttachedPanelsService& earthIconAttachedPanelsService() const = 0;
    virtual VirtualKeyboard& virtualKeyboardPanel() const = 0;

    /// Closes the open panel and deselects satellite and sites, as a tap on the empty globe and the Escape key do.
    void closeAll();

protected:
    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    std::shared_ptr<services::panels::PanelsService> _panelsService;

private:
    void onFrame() override;
};

}  // namespace kav::ui::screen
