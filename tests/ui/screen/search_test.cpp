/*
 * Tests how search results are laid out in rows, filtered by a typed text and fitted into their
 * panel. The first two tests need no scene and work on plain entities; the last builds a small
 * one, because the controller sizes real scene objects.
 */
#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/layout_element.h"
#include "support/engine_test.h"
#include "ui/components/common/panels_safe_area.h"
#include "ui/components/scaling/ui_module_scaler.h"
#include "ui/screen/search/result_rows.h"
#include "ui/screen/search/search_category_handler.h"
#include "ui/screen/search/search_panel_height_controller.h"

namespace kav::ui::screen::searchPanel {
namespace {

using namespace engine;
using model::OptionalText;
using model::SearchableEntityPtr;
using testing::ElementsAre;

struct Entity final : model::SearchableEntity {
    Entity(OptionalText text, OptionalText header) : _text(std::move(text)), _group(std::move(header)) {}

    // The absent first text must be skipped for a search to reach the second.
    std::vector<OptionalText> searchableTexts() const override { return {std::nullopt, _text}; }
    OptionalText group() const override { return _group; }

    OptionalText _text;
    OptionalText _group;
};

SearchableEntityPtr entity(OptionalText text, OptionalText group = {}) {
    return std::make_shared<Entity>(std::move(text), std::move(group));
}

TEST(SearchRows, EachGroupGetsAHeader) {
    std::vector<std::string> shown;
    for (const auto& row : groupedRows({entity("a"), entity("b", "X"), entity("c", "X"), entity("d", "Y")})) {
        const auto header = row.type() == typeid(GroupElement) ? row.as<GroupElement>() : nullptr;
        shown.push_back(header ? (header->isFirstGroup ? "first " : "") + header->name : *row.as<Entity>()->_text);
    }
    // b and c share the one header of X, while a has no group and gets none.
    EXPECT_THAT(shown, ElementsAre("a", "first X", "b", "c", "Y", "d"));
}

TEST(SearchRows, TheCategoryHandlerKeepsWhatMentionsTheText) {
    const std::vector all{entity("ÉCRAN"), entity("Other"), entity({}), entity("Un écran")};
    std::vector<SearchableEntityPtr> found;
    // The results must arrive before searchResults() returns, as found is read right after it.
    // Case is ignored even for É, and a match may lie inside a text.
    SearchableEntityCategoryHandler([&] { return all; }, [&](auto results) { found = results; }).searchResults("écr");
    EXPECT_THAT(found, ElementsAre(all[0], all[3]));
}

using SearchPanelHeight = support::EngineTest;

TEST_F(SearchPanelHeight, ShrinksThePanelOnlyWhileTheAreaIsTooShort) {
    using ui::utils::UIModuleScaler;
    RectTransform& area = root().addRect().add<PanelsSafeArea>().rect();
    SceneObject& panel = area.object().addRect();
    auto& scaler = panel.add<UIModuleScaler>({._scaleStrategy = UIModuleScaler::ScaleStrategy::MANUAL});
    auto& list = panel.addRect().add<LayoutElement>();

    // At a height of 150 the list keeps its minimum of 170 and the panel is halved instead; at 650
    // the scale is 1 again and the list gets 500.
    area.setSizeDelta({400, 150});
    panel.add<SearchPanelHeightController>({._bottomMargin = 20, ._scrollableView = list, ._minHeight = 170});
    EXPECT_FLOAT_EQ(scaler.moduleScale(), 0.5f);
    EXPECT_EQ(list.preferredHeight(), 170);

    area.setSizeDelta({400, 650});
    // Switching off and on makes the new height count without a frame being run.
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_EQ(scaler.moduleScale(), 1);
    EXPECT_EQ(list.preferredHeight(), 500);
}

}  // namespace
}  // namespace kav::ui::screen::searchPanel
