#pragma once

#include "ui/screen/breadcrumbs/breadcrumbs_panel.h"

namespace kav::recipes {

/// In the lower left corner of its parent.
ui::screen::breadCrumbsPanel::BreadcrumbsPanel& breadcrumbs(engine::SceneObject& parent);

}  // namespace kav::recipes
