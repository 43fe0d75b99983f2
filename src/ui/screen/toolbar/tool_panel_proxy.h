#pragma once

#include "infrastructure/container/description.h"
#include "ui/screen/toolbar/tool_panel.h"

namespace tarvo {
class TarvoContext;
}

namespace kav::ui::screen::utils {

/// Stands in the scene for the tool panel that a template loader makes as its first child, and forwards to it.
/// Showing or hiding one that has not been made throws NullReferenceError.
class ToolPanelProxy final : public ToolPanel {
public:
    explicit ToolPanelProxy(PanelId panelId) : ToolPanel(panelId) {}

    static void describe(tarvo::Description<ToolPanelProxy>& type);
    /// A panel that is made after this is never injected.
    void setup(tarvo::TarvoContext& context);

    /// Null until the panel has been made.
    ToolPanel* getDelegate();

    void show(engine::Vector2 animationStartPosition, bool useHorizontalLinks) override;
    void adjustLine(engine::Vector2 startPosition, bool useHorizontalLinks) override;
    void hide(bool immediate, Callback closeFinished) override;
    void awaitShow(bool awaited) override;

private:
    ToolPanel& panel();

    engine::Handle<ToolPanel> _delegate;
};

}  // namespace kav::ui::screen::utils
