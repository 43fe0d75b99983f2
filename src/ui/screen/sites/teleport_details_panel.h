#pragma once

#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/text.h"
#include "model/fwd.h"
#include "ui/components/accordion/height_layouts.h"

namespace kav::ui::screen::officePanel {

struct TeleportDetailsPanelValues {
    engine::Handle<engine::Text> _address;
    engine::Handle<engine::Text> _description;
    engine::Handle<engine::RectTransform> _addressContainer;
    engine::Handle<engine::RectTransform> _descriptionContainer;
    engine::Handle<engine::RectTransform> _addressDescriptionSeparator;
    engine::Handle<engine::RectTransform> _panel;
    engine::Handle<engine::Scrollbar> _scrollbar;
    /// With a limit of 0, the details have the height of this component's rectangle.
    engine::Handle<ui::utils::components::MaxHeightLayout> _maxHeightLayout;
    engine::Handle<engine::LayoutGroup> _scrollablePanel;
};

/// A teleport's address and description; in both layouts.
class TeleportDetailsPanel final : public engine::Component, private TeleportDetailsPanelValues {
public:
    using Values = TeleportDetailsPanelValues;
    explicit TeleportDetailsPanel(Values values) : Values(std::move(values)) {}

    void setTeleport(const model::Teleport& teleport);
    /// Whether the object of `_panel` is switched off.
    bool isEmpty() const;

    /// The plain text of the few tags that the server's descriptions use.
    static model::OptionalText formatDescription(const model::OptionalText& description);
    /// A notice in place of the address when there is no description either.
    static std::string getAdressOrNoDescriptionAvailable(const model::Teleport& teleport);

private:
    void onFrame() override;
};

}  // namespace kav::ui::screen::officePanel
