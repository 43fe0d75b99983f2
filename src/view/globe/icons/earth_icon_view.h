#pragma once

#include <string>

#include "core/errors.h"
#include "engine/scene/component.h"
#include "view/globe/icons/icon_alpha_computers.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine
namespace kav::view::utils {
class ShadowedTextMesh;
}

namespace kav::ui::orbitalPage::icons {

using services::earthIconManager::EarthIconType;
using services::earthIconManager::IconDescription;
using services::earthIconManager::IconDescriptionPtr;

struct EarthIconViewValues {
    // Each of these three is optional.
    engine::Handle<view::utils::ShadowedTextMesh> _text;
    engine::Handle<engine::TextMesh> _simpleText;  ///< Used when there is no `_text`.
    engine::Handle<engine::SpriteRenderer> _image;
    EarthIconType _iconType = EarthIconType::SIGNAL_MARKER;
    EarthIconViewFadeParameters _fadeParameters;
    bool _upperCase = false;
    bool _pixelPerfect = true;
    /// A label that would run under a panel beside the globe ends in an ellipsis before it.
    bool _cutBeforeAPanel = false;
};

/// A flat picture and label that follow a point of the globe. Its parent's units are pixels from the centre of the
/// screen. Views are pooled, so `setup` comes again for each new icon.
class EarthIconView : public engine::Component, private EarthIconViewValues {
public:
    using Values = EarthIconViewValues;
    explicit EarthIconView(Values values) : Values(std::move(values)) {}

    float distanceToCamera = 0;

    EarthIconType iconType() const { return _iconType; }
    const IconDescriptionPtr& iconDescription() const { return _iconDescription; }
    void setIconDescription(IconDescriptionPtr iconDescription) { _iconDescription = std::move(iconDescription); }

    /// The view starts invisible. Throws ArgumentError for user data of the wrong kind.
    virtual void setup(const IconDescriptionPtr& iconDescription);

    /// Fades and places the view; its object is active only while something of it shows.
    void update(const engine::Camera& camera);
    void update(const engine::Camera& camera, float deltaTime);

    /// Begins the last fade, after which the view is no longer alive.
    void destroy();
    bool isAlive() const { return _iconAlphaComputer->isAlive(); }
    /// From now on the view shows no more than this rule allows.
    void addAlphaComputer(IconAlphaComputerPtr alphaComputer);

protected:
    virtual IconAlphaComputerPtr createIconAlphaComputer(const IconDescription& iconDescription,
                                                         const EarthIconViewFadeParameters& fadeParameters,
                                                         const engine::Vector3& worldPosition) const;
    virtual void changeElementsAlpha(float alpha);

    void onCreated() override;
    view::utils::ShadowedTextMesh& text() const { return *_text; }
    /// On the right is where the template has it.
    void placeText(bool onLeft) const;

    template <class T>
    static T userDataOf(const IconDescription& iconDescription) {
        const T* data = std::any_cast<T>(&iconDescription.userData);
        if (!data || !*data) throw core::ArgumentError("Wrong user data for the icon : " + iconDescription.id);
        return *data;
    }

private:
    IconDescriptionPtr _iconDescription;
    engine::Vector3 _worldPosition{0};
    IconAlphaComputerPtr _iconAlphaComputer;
    float _shownAlpha = 0;
    std::string _label;  ///< Whole, as it is set up.

    void cutTextBefore(float edge) const;
    float _referenceX = 0;
};

}  // namespace kav::ui::orbitalPage::icons
