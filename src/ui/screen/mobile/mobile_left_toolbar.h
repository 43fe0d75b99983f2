#pragma once

#include "engine/tween/tween.h"
#include "infrastructure/container/description.h"
#include "services/selection/selection_service.h"
#include "ui/screen/mobile/mobile_toolbar_button.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"

namespace engine {
class Button;
class LayoutElement;
}  // namespace engine
namespace kav::ui::screen::toolbar {
class ToolbarController;
}

namespace kav::ui::screen::mobileLeftPanels {

using services::panels::PanelId;

class LeftPanelsManager;
class LeftPanelTitleController;

struct MobileLeftToolbarValues {
    engine::Handle<toolbar::ToolbarController> _toolbarController;
    engine::Handle<engine::RectTransform> _content;  ///< The column of buttons.
    float _transitionDuration = 0.3f;
    std::vector<engine::Handle<toolbar::MobileToolbarButton>> _buttons;
    engine::Handle<LeftPanelTitleController> _titleController;
    engine::Handle<LeftPanelsManager> _panelsManager;
    engine::Handle<engine::LayoutElement> _closeButtonPanel;
    engine::Handle<engine::Button> _closeButton;
};

/// Slides in from the phone's left edge when a satellite, a teleport or an office is selected, opens its first panel
/// and offers the buttons of its others. Its object is inactive while it is out, so the panels must not lie within it.
class MobileLeftToolbar final : public engine::Component, private MobileLeftToolbarValues {
public:
    using Values = MobileLeftToolbarValues;
    explicit MobileLeftToolbar(Values values) : Values(std::move(values)) {}

    static void describe(tarvo::Description<MobileLeftToolbar>& type);
    void setup(std::shared_ptr<services::selectionService::SelectionService> selectionService,
               std::shared_ptr<services::panels::PanelsService> panelsService,
               std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> attachedPanelsService);

    /// Slides in and opens the panel, or slides out.
    void setVisible(bool visible, PanelId panelId);
    void hide() { setVisible(false, PanelId::NONE); }
    float scaledWidth() const;

private:
    void onFirstFrame() override;
    engine::Routine setUpScaleOnceLaidOut();
    void setUpScale();
    void slide(bool in);
    float outsideX() const;
    void moveTo(float x) const;

    void onCloseClicked();
    void onOpenPanelChanged();
    void onSatelliteChanged(const model::SatellitePtr& previous,
                            services::selectionService::SelectedSatellite& selected);
    void onTeleportChanged(const model::TeleportPtr& previous, const model::TeleportPtr& teleport);
    void onOfficeChanged(const model::OfficePtr& previous, const model::OfficePtr& office);
    bool isOneOpen(std::initializer_list<PanelId> panels) const;

    std::shared_ptr<services::selectionService::SelectionService> _selectionService;
    std::shared_ptr<services::panels::PanelsService> _panelsService;
    std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> _earthIconAttachedPanelsService;
    bool _scaleSetUp = false;
    bool _toolbarVisible = false;
    float _toolbarReferencePosX = 0;  ///< Where it stands when it is in.
    engine::Tween _slide;
};

}  // namespace kav::ui::screen::mobileLeftPanels
