/*
 * Aliases for the proxies of both popups, for which forward declarations of the popups suffice.
 */
#pragma once

#include "ui/screen/toolbar/first_child_proxy.h"

namespace kav::ui::screen::officePanel {

class OfficePanel;
class TeleportPanel;

using OfficePanelProxy = utils::FirstChildProxy<OfficePanel>;
using TeleportPanelProxy = utils::FirstChildProxy<TeleportPanel>;

}  // namespace kav::ui::screen::officePanel
