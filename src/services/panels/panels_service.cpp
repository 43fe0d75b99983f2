/*
 * Reads a panel's name from its row in `PANELS`.
 */
#include "services/panels/panels_service.h"

namespace kav::services::panels {

std::string toString(PanelId panelId) {
    return traitsOf(panelId).name;
}

}  // namespace kav::services::panels
