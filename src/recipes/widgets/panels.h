#pragma once

#include "recipes/widgets/controls.h"
#include "ui/components/animations/panel_animation_controller.h"
#include "ui/components/animations/white_line_angle_controller.h"

namespace kav::view::orbitalPage::camera {
class BlurToRenderTarget;
}

/// The frosted panels of the large layout, and the lines that lead to them.
namespace kav::recipes {

using view::orbitalPage::camera::BlurToRenderTarget;

/// Frosted glass with a hairline round it, behind whatever is added to the object afterwards. It stops pointers.
/// The blur may also be handed to its BlurredBackgroundController later; without one it is nearly opaque.
void frost(SceneObject& object, Handle<BlurToRenderTarget> blur = {});

/// A title and a close button, as high as a header.
struct PanelHeader {
    SceneObject& root;
    Text& title;
    Button& closeButton;
};
PanelHeader panelHeader(SceneObject& parent);

/// A frosted panel that is as high as its header and body, and unfolds from its pivot. Anchor `root` where it belongs.
/// A panel that `keepsToParent` is never higher than its parent, and squeezes what can give way in its body.
struct Panel {
    SceneObject& root;
    PanelHeader header;
    SceneObject& body;  ///< A column.
    ui::animations::PanelAnimationController& animation;
};
Panel panel(SceneObject& parent, std::string name, float width, bool keepsToParent = false,
            Handle<BlurToRenderTarget> blur = {});

/// A padded column at the foot of a panel's body, for its buttons.
SceneObject& panelFooter(SceneObject& body);

/// Inactive until it is opened. A negative `alphaMargin` lets it be upright.
ui::WhiteLineAngleController& connectorLine(SceneObject& parent, float alphaMargin);

}  // namespace kav::recipes
