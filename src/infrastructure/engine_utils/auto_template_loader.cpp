/*
 * Provides the loader's single instance by adopting a suitable child or instantiating the
 * template, then prepares and remembers it.
 */
#include "infrastructure/engine_utils/auto_template_loader.h"

#include "core/text.h"
#include "infrastructure/engine_utils/scene_object_utils.h"

namespace Murvane::Engine::Core::templates {

using utils::SceneObjectUtils;

AutoLoadingTemplate* AutoTemplateLoader::getInstance() {
    // The flag decides, not the handle: after the first success no second instance is made,
    // whatever the handle returns.
    if (_instanceCreated || !_template) return _instance.get();

    AutoLoadingTemplate* instance = findInstance();
    if (!instance) instance = &SceneObjectUtils::instanciateAtOrigin(_template, object());
    // One of the new components may have asked for the instance while it was being created.
    if (_instanceCreated) return _instance.get();

    // An adopted child is renamed too: "Lamp(Clone)" becomes "Lamp".
    instance->object().setName(core::replaceAll(instance->object().name(), "(Clone)", ""));
    instance->onInstantiated(_parameters.get());
    _instance = instance;
    _instanceCreated = true;
    return instance;
}

AutoLoadingTemplate* AutoTemplateLoader::findInstance() const {
    // With several candidates, the first in child order wins.
    for (const auto& child : object().children())
        if (auto* instance = child->find<AutoLoadingTemplate>()) return instance;
    return nullptr;
}

}  // namespace Murvane::Engine::Core::templates
