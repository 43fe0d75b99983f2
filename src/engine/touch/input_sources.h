#pragma once

#include "engine/scene/component.h"

namespace engine {

/// While enabled, lets one kind of pointer become touches. A scene without any source takes every kind.
/// The UI's own pointer events do not depend on the sources.
class InputSource : public Component {
protected:
    InputSource() = default;

private:
    void onCreated() override;
};

class TouchInputSource final : public InputSource {};

class MouseInputSource final : public InputSource {};

}  // namespace engine
