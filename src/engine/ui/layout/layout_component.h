#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/layout.h"

namespace engine {

/// A base for components that take part in layout: it asks for a rebuild when it is enabled or disabled.
/// A subclass that overrides those callbacks calls these too.
class LayoutComponent : public Component {
public:
    /// Asks for a rebuild, while active and enabled.
    void setDirty() const;

protected:
    void onEnabled() override;
    void onDisabled() override;

    template <class T>
    void setAndRebuild(T& member, const T& value) {
        if (member == value) return;
        member = value;
        setDirty();
    }
};

}  // namespace engine
