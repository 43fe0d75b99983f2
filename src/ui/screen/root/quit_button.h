#pragma once

#include "engine/scene/scene_object.h"
#include "model/settings/application_settings.h"

namespace kav::ui::screen {

/// Hides its object unless the application's settings ask for a quit button. The scene binds the click.
class QuitButton final : public engine::Component {
    void onFirstFrame() override { object().setActive(ApplicationSettings::instance().showQuitButton); }
};

}  // namespace kav::ui::screen
