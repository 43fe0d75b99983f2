/*
 * Enters each new source in the list that `TouchManager::accepts` consults.
 */
#include "engine/touch/input_sources.h"

#include "engine/touch/touch_manager.h"

namespace engine {

void InputSource::onCreated() {
    touchManager()._sources.emplace_back(this);
}

}  // namespace engine
