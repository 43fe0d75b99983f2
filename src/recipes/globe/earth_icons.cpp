/*
 * Builds the icons on the globe: country and city names, signal levels, footprint titles, the
 * location pin, offices and teleports. Each builder adds one named object with its parts to the
 * given parent and returns the view that controls it. The builders are handed to the icon manager
 * as templates, together with the globe's camera. Offices and teleports share one set of parts and
 * differ in type, sprite and view class.
 */
#include "recipes/globe/earth_icons.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/touch/gestures/simple_gestures.h"
#include "engine/ui/rect_clip.h"
#include "recipes/globe/marker_parts.h"
#include "recipes/theme.h"
#include "view/globe/icons/label_icon_views.h"
#include "view/globe/icons/site_earth_icons.h"

namespace kav::recipes {

using namespace engine;
using namespace ui::orbitalPage::icons;
using ui::orbitalPage::EarthIconViewManager;

namespace {

/// What covers what, whichever is nearer.
enum Order { NAMES, FOOTPRINT_LABELS, HALOS, SITES, PINS };

constexpr int NAME_SIZE = 12;  ///< The tables of names are thinned for this size.
// The width leaves room for long labels, while the height is what cuts a site's tap area down to a
// row.
constexpr Vector2 SITE_REACH{1000, 36};

/// The manager sets the scale of an icon's own object, so what grows with the density lies beneath it.
SceneObject& bodyOf(SceneObject& icon) {
    SceneObject& body = icon.addChild("body");
    growWithDensity(body);
    return body;
}

view::utils::ShadowedTextMesh& centredLabel(SceneObject& icon, view::utils::ShadowedTextMeshValues look) {
    // Set here over whatever the caller passed, so that the text stays centred on the icon's
    // place; callers choose only the rest of the look.
    look._anchor = TextAnchor::MiddleCenter;
    look._alignment = TextAlignment::Center;
    return lettering(bodyOf(icon), {0, 0}, std::move(look));
}

EarthIconView& countryName(SceneObject& parent) {
    SceneObject& icon = parent.addChild("country");
    // Designated initialisers must follow the order in which the members are declared, here and in
    // the other builders.
    return icon.add<CountryLabelEarthIconView>({
        ._text = centredLabel(icon, {._letterSpacing = 0.07f, ._fontSize = NAME_SIZE, ._font = Font::SemiBold}),
        ._iconType = EarthIconType::COUNTRY_NAME,
        ._upperCase = true,
    });
}

EarthIconView& cityName(SceneObject& parent) {
    SceneObject& icon = parent.addChild("city");
    SceneObject& body = bodyOf(icon);
    return icon.add<CityLabelEarthIconView>({
        ._text = lettering(body, {7, 0}, {._fontSize = NAME_SIZE, ._font = Font::Medium}),
        ._image = picture(body, "dot", {0, 0}, {._sprite = Sprite::named("city-dot")}),
        ._iconType = EarthIconType::CITY_NAME,
    });
}

EarthIconView& signalLevel(SceneObject& parent) {
    SceneObject& icon = parent.addChild("signal level");
    return icon.add<EarthIconView>({
        ._text = centredLabel(icon, {._fontSize = 11, ._font = Font::Medium, ._sortingOrder = FOOTPRINT_LABELS}),
        ._iconType = EarthIconType::SIGNAL_MARKER,
    });
}

EarthIconView& footprintTitle(SceneObject& parent) {
    SceneObject& icon = parent.addChild("footprint title");
    auto& text = centredLabel(icon, {._fontSize = 13, ._font = Font::SemiBold, ._sortingOrder = FOOTPRINT_LABELS});
    // In sizes of the text, with room for a finger round it.
    SceneObject& touchable = hitArea(icon, {1.15f, 2}).object();
    // The gesture and the hit area belong to the same object, so a change to that transform
    // changes where the title can be tapped. It was added to the icon and not to the body, so
    // growWithDensity is not applied to it directly.
    return icon.add<FootprintLabelIconView>({
        .view = {._text = text, ._iconType = EarthIconType::FOOTPRINT_TITLE, ._upperCase = true},
        ._tapGesture = touchable.add<TapGesture>(),
        ._hitArea = touchable.transform(),
    });
}

EarthIconView& locationPin(SceneObject& parent) {
    SceneObject& icon = parent.addChild("location");
    // The pivot lies halfway across the sprite at height 0, so the pin stands on its place by an
    // edge and is not centred over it.
    return icon.add<EarthIconView>({
        ._image = picture(bodyOf(icon), "pin", {0, 0},
                          {._sprite = Sprite::named("location-pin"), ._pivot = {0.5f, 0}, ._sortingOrder = PINS}),
        ._iconType = EarthIconType::LOCATION,
    });
}

SiteEarthIconValues siteParts(SceneObject& icon, EarthIconType type, const std::string& sprite) {
    // Made with spot and not bodyOf, because the clip added below needs a body of a definite size
    // to cut to.
    SceneObject& body = spot(icon, "body", SITE_REACH);
    growWithDensity(body);
    // The tap area grows with the label both ways; cut to a row, it leaves the sites above and below their own taps.
    body.add<RectClip>();

    // The halo has a lower order than the discs and labels of all sites, so it stays behind its
    // own site and does not cover a neighbour's.
    auto& halo = picture(body, "halo", {0, 0}, {._sprite = Sprite::named("site-halo"), ._sortingOrder = HALOS});
    auto& disc = picture(body, "disc", {0, 0}, {._sprite = Sprite::named(sprite), ._sortingOrder = SITES});
    auto& text = tag(
        body, {20, 0},
        {._anchor = TextAnchor::MiddleLeft, ._fontSize = NAME_SIZE, ._font = Font::SemiBold, ._sortingOrder = SITES});
    // The disc and the label are the contained elements and the halo is their background, with a
    // margin of 8. The hit area is created under the body, inside the clip, which is what limits
    // it to the row.
    auto& selection = body.add<EarthIconSelectionController>({
        ._containedElements = {disc.transform(), text.transform()},
        ._tapGesture = hitArea(body, {1, 1}).object().add<TapGesture>(),
        ._background = halo,
        ._margin = 8,
    });
    // The view and the selection controller refer to the same disc and text, so a change made
    // through one is seen by the other.
    return {.view = {._text = text, ._image = disc, ._iconType = type, ._cutBeforeAPanel = true},
            ._earthIconSelectionController = selection};
}

EarthIconView& office(SceneObject& parent) {
    SceneObject& icon = parent.addChild("office");
    // The parts are an argument of add, so they all exist before the view is constructed.
    return icon.add<OfficeEarthIcon>(siteParts(icon, EarthIconType::OFFICE, "site-office"));
}

EarthIconView& teleport(SceneObject& parent) {
    SceneObject& icon = parent.addChild("teleport");
    return icon.add<TeleportEarthIcon>(siteParts(icon, EarthIconType::TELEPORT, "site-teleport"));
}

}  // namespace

EarthIconViewManager& earthIcons(SceneObject& canvas, Camera& globeCamera) {
    // The list holds the builder functions, not finished icons. A new kind of icon needs a
    // function that takes the parent, returns its EarthIconView and is entered here.
    return spot(canvas, "earthIcons")
        .add<EarthIconViewManager>({
            ._camera = globeCamera,
            ._earthIconViewTemplates = {countryName, cityName, signalLevel, footprintTitle, locationPin, office,
                                        teleport},
        });
}

}  // namespace kav::recipes
