#pragma once

#include "engine/ui/graphic.h"

namespace kav::ui::orbitalPage::satellites {

/// A rectangle that pointers hit, and that draws nothing.
class HitArea final : public engine::Graphic {
public:
    HitArea() : Graphic(engine::TRANSPARENT) {}

    void draw(engine::QuadBatch&, engine::Color) const override {}
};

}  // namespace kav::ui::orbitalPage::satellites
