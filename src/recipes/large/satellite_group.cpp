#include "recipes/large/satellite_group.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/raw_image.h"
#include "recipes/panels/satellite_content.h"
#include "recipes/widgets/lists.h"
#include "ui/components/accordion/height_layouts.h"
#include "ui/components/common/panels_safe_area.h"
#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/screen/satellite/big/big_panel.h"
#include "ui/screen/satellite/group/satellite_panel_templates.h"
#include "ui/screen/satellite/group/selected_satellite_panel_animation_controller.h"
#include "ui/screen/satellite/sections_keep_to_the_area.h"
#include "ui/screen/satellite/small/satellite_small_panel.h"

namespace kav::recipes {

using namespace ui::screen::satellitePanel;
using Murvane::Engine::Core::templates::AutoTemplateLoader;
using ui::utils::UIModuleScaler;
using ui::utils::components::MaxHeightLayout;

namespace {

// Places are from the upper left corner of the safe area.
constexpr Vector2 ICON_CENTRE{34, -26};
const Vector2 LINE_START{34.5f, -64};
constexpr Vector2 LINE_END{52, -110.5f};
const Vector2 SMALL_PANEL_CORNER{56, -82};
constexpr Vector2 BIG_PANEL_CORNER{452, 0};
constexpr float NAME_GAP = 8;  ///< Between the name and the big panel.

constexpr float ICON_DIAMETER = 60;
const Vector2 NAME_START = ICON_CENTRE + Vector2(ICON_DIAMETER / 2 + 4, 0);
constexpr float DOT = 6;
constexpr float SMALL_WIDTH = 280;
constexpr float SMALL_ROWS = 6.5f;
constexpr float BIG_WIDTH = 780;
constexpr float BIG_SECTION_HEIGHT = 488;
/// What an open section keeps at the least, where the panels' area is too short for the whole of it.
constexpr float LEAST_SECTION_HEIGHT = 3 * theme::ROW;
/// A panel's header and the headers of its two sections.
constexpr float HEADERS_HEIGHT = theme::HEADER + 2 * theme::ROW;
constexpr float FOOTER_HEIGHT = 16 + theme::ROW + 16;
/// As far down as the small panel reaches once its sections have given way, which is further than the big one does.
/// Only an area shorter than that shrinks the panels.
const float LEAST_HEIGHT = -SMALL_PANEL_CORNER.y + HEADERS_HEIGHT + LEAST_SECTION_HEIGHT + FOOTER_HEIGHT;

/// A rectangle with its pivot at a place.
SceneObject& at(SceneObject& parent, std::string name, Vector2 place, Vector2 size = Vector2(0),
                Vector2 pivot = {0, 1}) {
    return placed(
        parent.addRect(std::move(name)),
        {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = pivot, .anchoredPosition = place, .sizeDelta = size});
}

Transform& ink(SceneObject& object, Sprite sprite = {}) {
    return object.add<Image>({.sprite = std::move(sprite), .raycastTarget = false}).transform();
}

Transform& dot(SceneObject& parent, std::string name, Vector2 centre) {
    return ink(at(parent, std::move(name), centre, Vector2(DOT), Vector2(0.5f)), Sprite::named("disc"));
}

Transform& lineAcross(SceneObject& parent, float fromX, float toX) {
    return ink(at(parent, "across", {fromX, LINE_END.y}, {toX - fromX, 1}, {0, 0.5f}));
}

/// Darkens the left of the screen and fades away to the right, so that the footprints keep their colours.
Graphic& shade(SceneObject& canvas) {
    constexpr int STEPS = 32;
    Bitmap ramp(STEPS, 1, 4);
    for (int x = 0; x < STEPS; ++x) {
        const auto texel = ramp.pixel(x, 0);
        std::fill(texel.begin(), texel.end(), 255);
        texel[3] = static_cast<std::uint8_t>(127.5f * (1 + std::cos(PI * static_cast<float>(x) / (STEPS - 1))));
    }
    SceneObject& object = placed(canvas.addRect("satellite shade"), alongEdge(Edge::Left, 400));
    object.setSiblingIndex(0);
    object.setActive(false);
    return object.add<RawImage>({.texture = std::make_shared<Texture>(std::move(ramp)),
                                 .color = theme::SPACE.withAlpha(0.7f),
                                 .raycastTarget = false});
}

AutoLoadingTemplate& group(SceneObject& parent) {
    SceneObject& root = at(parent, "satellite group", {0, 0});
    root.setActive(false);

    Image& disc = at(root, "disc", ICON_CENTRE, Vector2(ICON_DIAMETER), Vector2(0.5f))
                      .add<Image>({.sprite = Sprite::named("disc"), .color = theme::ACCENT});
    Image& glyph = icon(at(root, "icon", ICON_CENTRE), "satellite", theme::ON_ACCENT, 44);

    SceneObject& nameRoom = at(root, "name", NAME_START, {BIG_PANEL_CORNER.x - NAME_START.x - NAME_GAP, 40}, {0, 0.5f});
    nameRoom.add<HorizontalLayoutGroup>();
    // Unseen against space, it keeps the name readable over a desert.
    Image& plate = paint(row(nameRoom, "plate", Padding::symmetric(10, 0)), theme::SPACE);
    plate.setTint(WHITE.withAlpha(0.4f));
    Text& name = label(plate.object(), theme::HEADLINE);

    auto& animation = root.add<SelectedSatellitePanelAnimationController>({
        ._iconBg = disc,
        ._satelliteIcon = glyph.transform(),
        ._startDot = dot(root, "start dot", LINE_START),
        ._endDot = dot(root, "end dot", LINE_END),
        ._verticalLine = ink(at(root, "upright", LINE_START, {1, LINE_START.y - LINE_END.y + 0.5f}, {0.5f, 1})),
        ._horizontalLine = lineAcross(root, LINE_START.x, LINE_END.x),
        ._satelliteIconName = name,
        ._satelliteIconNameBg = plate,
        ._timeScale = 2,
        ._reverseTimeScale = 2.5f,
    });

    // The small panel stands right at the end dot, which leaves nothing for its own line to draw.
    SceneObject& toSmall = at(root, "small panel line", {0, 0});
    SceneObject& toBig = at(root, "big panel line", {0, 0});
    lineAcross(toBig, LINE_END.x, BIG_PANEL_CORNER.x - 4);
    dot(toBig, "end dot", {BIG_PANEL_CORNER.x - 4, LINE_END.y});

    root.add<SelectedSatelliteMetaPanel>({
        ._selectedSatelliteIcon = nameRoom.add<SelectedSatelliteIcon>(name),
        ._animationController = animation,
        ._smallPanelLine = toSmall.add<CanvasGroup>(),
        ._bigPanelLine = toBig.add<CanvasGroup>(),
    });
    return root.add<SatellitePanelTemplate>();
}

// It stays with the recipe: it places this recipe's own parts, by their names and by its measures.
/// On a screen too narrow for the big panel beside the small one, moves it to the left over the small one's place, and
/// narrows it if even that is not enough, so that it never leaves the screen. Its line follows it, and the satellite's
/// name ends before it.
class BigPanelPlacement final : public Component {
private:
    void onAfterLayout() override {
        constexpr float LEFTMOST = ICON_CENTRE.x + ICON_DIAMETER / 2 + 8;
        const float room = object().parent()->rect().width();
        RectTransform* panel = object().childCount() > 0 ? &object().child(0).rect() : nullptr;
        const float scale = panel ? panel->localScale().x : 1;
        const float x = std::clamp(room - BIG_WIDTH * scale, LEFTMOST, BIG_PANEL_CORNER.x);
        rect().setAnchoredPosition({x, BIG_PANEL_CORNER.y});
        if (panel) panel->setSize(Axis::Horizontal, std::min(BIG_WIDTH, (room - x) / scale));

        if (SceneObject* line = object().parent()->findDescendant("big panel line")) {
            RectTransform& across = line->child(0).rect();
            across.setSize(Axis::Horizontal, x - 4 - LINE_END.x);
            line->child(1).rect().setAnchoredPosition({x - 4, LINE_END.y});
            // The line's group also holds the name, which has the room up to the big panel while that is shown.
            const bool beside = panel && panel->object().activeInHierarchy();
            if (SceneObject* name = line->parent()->findDescendant("name"))
                name->rect().setSize(Axis::Horizontal,
                                     std::max((beside ? x : BIG_PANEL_CORNER.x) - NAME_START.x - NAME_GAP, 0.f));
        }
    }
};

UIModuleScaler& manualScaler(SceneObject& object) {
    return object.add<UIModuleScaler>({._scaleStrategy = UIModuleScaler::ScaleStrategy::MANUAL});
}

/// What the two panels have in common: a section of general information over one of footprints, which is open.
struct SubPanel {
    Panel frame;
    Section information;
    Section footprints;
    Accordion& accordion;
    AutoLoadingTemplate& loaded;
};

SubPanel subPanel(SceneObject& parent, std::string name, float width) {
    const Panel made = panel(parent, std::move(name), width);
    made.root.setActive(false);
    made.root.add<SafeAreaPanelScaler>({._maxHeight = LEAST_HEIGHT, ._uiModuleScaler = manualScaler(made.root)});
    // A position may have a second line, and so may a title.
    made.header.title.setBestFit(BestFit{14, theme::TITLE.size});

    const Section information = section(made.body, "information", "satellitePanel.information");
    const Section footprints = section(made.body, "footprints", "satellitePanel.footprints");
    footprints.element.setSelected(true);
    return {made, information, footprints, accordionOf(made.body), made.root.add<SatelliteSubPanelTemplate>()};
}

smallPanel::SatelliteInfoPanel& shortInformation(SceneObject& parent) {
    const ScrollArea area = fittedScrollArea(parent, "short information", SMALL_ROWS * theme::ROW,
                                             {.padding = Padding::symmetric(theme::PADDING, 16), .spacing = 10});
    rule(area.root, Edge::Bottom);
    SceneObject& heading = column(area.content, "heading", {.spacing = 2});
    return area.root.add<smallPanel::SatelliteInfoPanel>({
        ._nameLabel = paragraph(heading, theme::EMPHASIS),
        ._positionLabel = paragraph(heading, theme::NOTE, theme::LIGHT_ACCENT),
        ._descriptionLabel = paragraph(area.content, theme::PARAGRAPH, theme::QUIET),
        ._scrollView = area.view,
    });
}

AutoLoadingTemplate& smallSubPanel(SceneObject& parent) {
    const SubPanel made = subPanel(parent, "small satellite panel", SMALL_WIDTH);
    smallPanel::SatelliteInfoPanel& information = shortInformation(made.information.content);
    SatelliteFootprintsPanel& checklist =
        fittedFootprintChecklist(made.footprints.element.object(), made.footprints.content, SMALL_ROWS);
    made.frame.root.add<SectionsKeepToTheArea>({
        ._heightBesideSections = HEADERS_HEIGHT + FOOTER_HEIGHT,
        ._sectionHeight = SMALL_ROWS * theme::ROW,
        ._leastSectionHeight = LEAST_SECTION_HEIGHT,
        ._giveSections =
            [information = Handle<MaxHeightLayout>(information.object().get<MaxHeightLayout>()),
             checklist = Handle<SatelliteFootprintsPanel>(checklist)](float height) {
                information->setMaxHeight(height);
                checklist->setMaxVisibleItemCount(height / theme::ROW);
            },
    });
    made.frame.root.add<smallPanel::SatelliteSmallPanel>({
        ._orbitalPositionLabel = made.frame.header.title,
        ._satelliteInfoPanel = information,
        ._satelliteFootprintsPanel = checklist,
        ._moreInfoButton =
            outlineButton(panelFooter(made.frame.body), "more information button", "smallSatellitePanel.more"),
        ._closeButton = made.frame.header.closeButton,
        ._accordion = made.accordion,
    });
    return made.loaded;
}

AutoLoadingTemplate& bigSubPanel(SceneObject& parent) {
    const SubPanel made = subPanel(parent, "big satellite panel", BIG_WIDTH);
    DetailedInfoPanel& details = satelliteDetails(made.information.content, BIG_SECTION_HEIGHT, DetailColumns::Two);
    Footprint2DPanel& maps =
        footprintMaps(made.footprints.element.object(), made.footprints.content, BIG_SECTION_HEIGHT);
    made.frame.root.add<SectionsKeepToTheArea>({
        ._heightBesideSections = HEADERS_HEIGHT,
        ._sectionHeight = BIG_SECTION_HEIGHT,
        ._leastSectionHeight = LEAST_SECTION_HEIGHT,
        ._giveSections =
            [sections = std::vector<Handle<LayoutElement>>{made.information.content.child(0).get<LayoutElement>(),
                                                           made.footprints.content.child(0).get<LayoutElement>()}](
                float height) {
                for (const auto& section : sections) section->setPreferredHeight(height);
            },
    });
    made.frame.root.add<BigPanel>({
        ._satelliteName = made.frame.header.title,
        ._detailedInfoPanel = details,
        ._footprint2DPanel = maps,
        ._accordion = made.accordion,
        ._closeButton = made.frame.header.closeButton,
    });
    return made.loaded;
}

}  // namespace

SelectedSatelliteGroupProxy& satelliteGroup(SceneObject& canvas, const Toolbar& bar) {
    auto& groupProxy = at(bar.safeArea, "satellite group proxy", {0, 0}).add<SelectedSatelliteGroupProxy>();
    auto& smallProxy = at(bar.safeArea, "small panel proxy", SMALL_PANEL_CORNER).add<SatelliteSmallPanelProxy>();
    auto& bigProxy = at(bar.safeArea, "big panel proxy", BIG_PANEL_CORNER).add<SatelliteBigPanelProxy>();
    bigProxy.object().add<BigPanelPlacement>();
    auto& parameters = canvas.add<SatellitePanelsAutoTemplateParameters>({
        .blurToRenderTarget = bar.parameters.blurToRenderTarget,
        .backgroundOverlay = shade(canvas),
        .smallPanelProxy = smallProxy,
        .bigPanelProxy = bigProxy,
        .toolbarModuleScaler = manualScaler(bar.root),
    });
    groupProxy.object().add<AutoTemplateLoader>({._template = &group, ._parameters = parameters});
    smallProxy.object().add<AutoTemplateLoader>({._template = &smallSubPanel, ._parameters = parameters});
    bigProxy.object().add<AutoTemplateLoader>({._template = &bigSubPanel, ._parameters = parameters});
    return groupProxy;
}

}  // namespace kav::recipes
