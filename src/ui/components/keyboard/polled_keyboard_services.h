#pragma once

#include "engine/scene/component.h"
#include "ui/components/keyboard/keyboard_service.h"

namespace engine {
class SystemKeyboard;
}

namespace kav::services::virtualKeyboard {

/// A keyboard that is not ours, and is read in every frame of an edition. It is enabled only during one.
class PolledKeyboardService : public engine::Component, public KeyboardService {
public:
    void start(const std::string& text) override;
    void end() override { setEnabled(false); }
    std::string text() const override { return _text; }

protected:
    /// Raises `textChanged` if it differs.
    void setText(std::string text);

private:
    void onCreated() override { setEnabled(false); }

    std::string _text;
};

/// The physical keyboard. Escape dismisses it, and it never raises `opened`.
class StandardKeyboardService final : public PolledKeyboardService {
public:
    void start(const std::string& text) override;
    void reset(const std::string& text) override;

private:
    void onFrame() override;

    std::u32string _builder;
};

/// The operating system's on-screen keyboard. It raises `opened` inside `start`, and never `newCharTyped`.
class MobileKeyboardService final : public PolledKeyboardService {
public:
    void start(const std::string& text) override;
    void end() override;
    void reset(const std::string& text) override;

private:
    void onFrame() override;
    void dismiss();

    std::shared_ptr<engine::SystemKeyboard> _touchScreenKeyboard;  ///< Null unless it is open.
    std::string _originalText;                                     ///< What cancelling brings back.
};

}  // namespace kav::services::virtualKeyboard
