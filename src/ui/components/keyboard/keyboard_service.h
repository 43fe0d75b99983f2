#pragma once

#include <string>

#include "core/event.h"
#include "engine/geometry/shapes.h"

namespace kav::services::virtualKeyboard {

/// The area that the keyboard covers, in pixels from the lower left corner of the screen; all zero when unknown.
using KeyboardOpenedHandler = core::Event<const engine::Rect&>;

/// The source of typed text, one edition at a time. Main thread only.
class KeyboardService {
public:
    virtual ~KeyboardService() = default;

    /// With the whole text.
    core::Event<const std::string&> textChanged;
    /// The user has closed the keyboard: listeners end their editions.
    core::Event<> dismissed;
    KeyboardOpenedHandler opened;
    /// A line feed stands for Enter.
    core::Event<char32_t> newCharTyped;

    /// Begins an edition of `text`, in the place of any other.
    virtual void start(const std::string& text) = 0;
    /// The keyboard goes away, and nothing is raised.
    virtual void end() = 0;
    /// Replaces the text; the keyboard stays open or closed.
    virtual void reset(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

}  // namespace kav::services::virtualKeyboard
