#pragma once

#include "engine/scene/template.h"

namespace Murvane::Engine::Core::templates {

/// The base of the components that carry the scene's references to a loaded template.
class AutoLoadingTemplateParameters : public engine::Component {
protected:
    AutoLoadingTemplateParameters() = default;
};

/// On the root of a template that an AutoTemplateLoader loads.
class AutoLoadingTemplate : public engine::Component {
public:
    /// Once, on the loaded instance. `parameters` is null when the loader has none.
    virtual void onInstantiated(AutoLoadingTemplateParameters* parameters) = 0;
};

class DefaultAutoLoadingTemplate final : public AutoLoadingTemplate {
public:
    void onInstantiated(AutoLoadingTemplateParameters*) override {}
};

struct AutoTemplateLoaderValues {
    engine::Template<AutoLoadingTemplate> _template;
    engine::Handle<AutoLoadingTemplateParameters> _parameters;
};

/// Makes one instance of a template beneath its own object, when it is created or first asked.
class AutoTemplateLoader final : public engine::Component, private AutoTemplateLoaderValues {
public:
    using Values = AutoTemplateLoaderValues;

    explicit AutoTemplateLoader(Values values) : Values(std::move(values)) {}

    const engine::Template<AutoLoadingTemplate>& getTemplate() const { return _template; }

    /// A child that is such an instance already is taken instead. Null without a template.
    AutoLoadingTemplate* getInstance();
    /// Whether a direct child carries an AutoLoadingTemplate now.
    bool isInstantiated() const { return findInstance() != nullptr; }

private:
    void onCreated() override { getInstance(); }
    AutoLoadingTemplate* findInstance() const;

    bool _instanceCreated = false;
    engine::Handle<AutoLoadingTemplate> _instance;
};

}  // namespace Murvane::Engine::Core::templates
