#pragma once

#include "core/event.h"
#include "model/fwd.h"

namespace kav::services::earthIconManager {

/// (previousOffice, newOffice)
using SelectedOfficeChangedHandler = core::Event<const model::OfficePtr&, const model::OfficePtr&>;
/// (previousTeleport, newTeleport)
using SelectedTeleportChangedHandler = core::Event<const model::TeleportPtr&, const model::TeleportPtr&>;

/// The office and the teleport whose panels are open. Null stands for none. Main thread only.
class EarthIconAttachedPanelsService {
public:
    virtual ~EarthIconAttachedPanelsService() = default;

    SelectedOfficeChangedHandler selectedOfficeChanged;
    SelectedTeleportChangedHandler selectedTeleportChanged;

    virtual model::OfficePtr selectedOffice() const = 0;
    virtual model::TeleportPtr selectedTeleport() const = 0;
    /// Neither clears the other selection.
    virtual void selectOffice(model::OfficePtr office) = 0;
    virtual void selectTeleport(model::TeleportPtr teleport) = 0;
    virtual void deselectAll() = 0;
};

}  // namespace kav::services::earthIconManager
