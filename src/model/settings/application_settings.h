#pragma once

#include <string_view>

#include "engine/json/keys_fwd.h"

namespace kav {

struct ApplicationSettings {
    bool showQuitButton = false;

    /// One for each engine.
    static ApplicationSettings& instance();

    /// Takes over the keys that the resource holds. Throws, and changes nothing, when it is missing or does not read.
    void load(std::string_view settingsFileName);

    void mapKeys(engine::json::Keys& keys);
};

}  // namespace kav
