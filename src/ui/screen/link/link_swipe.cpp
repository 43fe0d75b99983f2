/*
 * Watches how far the scroll view's content is pulled and asks the result panel on the same object
 * for one step per swipe, then disables the view until onFrame has counted the pause down.
 */
#include "ui/screen/link/link_swipe.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/platform/console.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/events/event_trigger.h"
#include "ui/components/common/event_transmiters.h"
#include "ui/screen/link/link_result_panel.h"

namespace kav::ui::screen::linkPanel {

using namespace engine;

void LinkSwipe::onCreated() {
    _scrollView = object().get<ScrollView>();
    // Triggers added beneath the content later get no transmitter.
    for (EventTrigger* trigger : _scrollView->content().object().findAllInChildren<EventTrigger>())
        trigger->object().add<ui::utils::ScrollRectEventTransmiter>(_scrollView);
}

void LinkSwipe::ScrollValueChanged(Vector2 value) {
    if (_remainingPause > 0) return;
    const float pull = _scrollView->content().localPosition().x;
    console::log(fmt::format("Scroll: {}", value.x));
    console::log(fmt::format("Pos: {}", pull));
    if (std::abs(pull) <= Detection) return;

    // The pause runs even if the panel ignores the step because it is sliding or loading.
    _remainingPause = CoolDown;
    _scrollView->setEnabled(false);
    auto& results = object().get<LinkResultPanel>();
    // With Detection at 10, a pull of 12 shows the previous link, -12 the next.
    pull > 0 ? results.ShowPreviousPath() : results.ShowNextPath();
}

void LinkSwipe::onFrame() {
    if (_remainingPause <= 0) return;
    _remainingPause -= deltaTime();
    if (_remainingPause <= 0) _scrollView->setEnabled(true);
}

}  // namespace kav::ui::screen::linkPanel
