#pragma once

#include "engine/scene/component.h"

namespace kav::ui {

/// Marks the rectangle inside which panels are laid out; they find it among their parents.
class PanelsSafeArea final : public engine::Component {
public:
    /// The margins are the scene's to set: this changes nothing.
    void changeMargins(float /*left*/, float /*right*/, float /*top*/, float /*bottom*/) {}
};

}  // namespace kav::ui
