#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Scrollbar;
class Text;
}  // namespace engine

namespace halcyra::logging::appenders {

/// Where any thread may leave messages for the on-screen console.
class ConsoleInbox {
public:
    void post(std::string message);
    std::deque<std::string> takeAll();

private:
    std::mutex _mutex;
    std::deque<std::string> _messages;
};

struct UIConsoleValues {
    engine::Handle<engine::RectTransform> _consolePanel;
    engine::Handle<engine::Text> _textField;
    engine::Handle<engine::Scrollbar> _scrollbar;  ///< 1 is the newest line.
    float _minScrollbarHandleSize = 0.1f;
    engine::Handle<engine::Button> _closeButton;  ///< Opens the panel too.
};

/// The on-screen console: a panel, hidden at first, that shows as many lines of the log as fit. It belongs on an
/// object that stays active while the panel is hidden.
class UIConsoleController final : public engine::Component, private UIConsoleValues {
public:
    /// Older ones are dropped, since an exhibit runs for weeks.
    static constexpr int MOST_LINES = 10000;

    using Values = UIConsoleValues;
    explicit UIConsoleController(Values values) : UIConsoleValues(std::move(values)) {}

    /// What is posted there is added in the next frame. It goes with the console.
    std::weak_ptr<ConsoleInbox> inbox() const { return _inbox; }

    void setOpen(bool visible);
    void onCloseButtonClicked();
    /// The view follows the newest lines while the scrollbar is at its end.
    void AddLine(const std::string& message);
    void changeVisibleText(int lineOffset);
    void onScrollbarValueChanged(float value);

private:
    void onFirstFrame() override;
    void onFrame() override;

    int hiddenLineCount() const { return static_cast<int>(_lines.size()) - _visibleLineCount; }
    void showLines();

    int _visibleLineCount = 0;
    int _lineOffset = 0;
    std::deque<std::string> _lines;
    std::shared_ptr<ConsoleInbox> _inbox = std::make_shared<ConsoleInbox>();
};

}  // namespace halcyra::logging::appenders
