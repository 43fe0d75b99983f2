/*
 * Declares the clickable icons of sites as a shared base with one final class per kind of site.
 * The base owns the link to the selection controller and holds the injected services, while each
 * derived class keeps its own record and supplies site and onClicked. An icon is ready for use
 * after both overloads of setup have run, one for the services and one for the description.
 */
#pragma once

#include "infrastructure/container/description.h"
#include "services/fwd.h"
#include "view/globe/icons/earth_icon_attached_panels_service.h"
#include "view/globe/icons/earth_icon_selection_controller.h"
#include "view/globe/icons/earth_icon_view.h"

namespace kav::ui::orbitalPage::icons {

// Handed over by value, so the constructor can move the handles out of it.
struct SiteEarthIconValues {
    EarthIconViewValues view;
    engine::Handle<EarthIconSelectionController> _earthIconSelectionController;
};

/// What the icons of offices and teleports have in common: a tap selects the site, which gives the icon a halo.
class SiteEarthIcon : public EarthIconView {
public:
    using Values = SiteEarthIconValues;
    explicit SiteEarthIcon(Values values);
    static void describe(tarvo::Description<SiteEarthIcon>& type);

    // Has to run before the first click, because the overrides of onClicked dereference both
    // services.
    void setup(std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> selectionService,
               std::shared_ptr<services::analytics::AnalyticsService> analyticsService);
    void setup(const IconDescriptionPtr& iconDescription) override;

    // Points into the record that the icon holds, so it is null before setup with a description
    // and may dangle once the icon takes another record.
    virtual const model::SearchableEntity* site() const = 0;
    virtual void onClicked() = 0;
    services::earthIconManager::LineAnchorProvider& getLineAnchorProvider() const;
    void setSelected(bool selected) const;

protected:
    // Protected and not private because the derived classes use both services in onClicked.
    std::shared_ptr<services::earthIconManager::EarthIconAttachedPanelsService> _attachedPanelsService;
    std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;

private:
    void onCreated() override;
    void changeElementsAlpha(float alpha) override;

    engine::Handle<EarthIconSelectionController> _earthIconSelectionController;
};

/// The user data is the OfficePtr.
class OfficeEarthIcon final : public SiteEarthIcon {
public:
    using SiteEarthIcon::setup;
    using SiteEarthIcon::SiteEarthIcon;

    const model::OfficePtr& office() const { return _office; }
    const model::SearchableEntity* site() const override;
    // This declaration alone would hide the overload that takes the services; the using
    // declaration above keeps it callable on this class.
    void setup(const IconDescriptionPtr& iconDescription) override;
    void onClicked() override;

private:
    model::OfficePtr _office;
};

/// The user data is the TeleportPtr.
class TeleportEarthIcon final : public SiteEarthIcon {
public:
    using SiteEarthIcon::setup;
    using SiteEarthIcon::SiteEarthIcon;

    const model::TeleportPtr& teleport() const { return _teleport; }
    const model::SearchableEntity* site() const override;
    // Stores the teleport before calling the base setup, and chooses the side of the text after
    // it.
    void setup(const IconDescriptionPtr& iconDescription) override;
    void onClicked() override;

private:
    model::TeleportPtr _teleport;
};

}  // namespace kav::ui::orbitalPage::icons
