/*
 * Operates the checkbox, radio group, switch, accordion and height cap as a user or caller would,
 * and compares what their events and layout report. Listeners append to a local list or counter,
 * so one expectation at the end covers both the changes that must be announced and the calls that
 * must stay silent. Where a control animates, the test runs time before it reads colours or
 * heights.
 */
#include <gmock/gmock.h>

#include "engine/ui/layout/linear_layout_group.h"
#include "ui/components/accordion/accordion.h"
#include "ui/components/canvas_test.h"
#include "ui/components/toggles/radio_button.h"
#include "ui/components/toggles/switch_button.h"

namespace kav::ui::utils::components {
namespace {

using namespace engine;
using support::tap;
using testing::ElementsAre;
using Controls = support::CanvasTest;

constexpr Color LIT = Color::hex(0x00ABD6);

// Only two of the six steps are heard. The tap checks the box (true); Set(true) changes nothing;
// Set(false, false) unchecks it silently; the right button is ignored; the submit checks it again
// (true); and a box that is not interactable ignores the tap.
TEST_F(Controls, ACheckboxTellsOfEveryChangeButASilentOne) {
    Checkbox& checkbox = box(canvas()).object().add<Checkbox>(ToggleValues{});
    std::vector<bool> heard;
    checkbox.onValueChanged.add([&](bool checked) { heard.push_back(checked); });

    tap(checkbox.object());
    checkbox.Set(true);
    checkbox.Set(false, false);
    checkbox.onPointerClick({.button = PointerButton::Right});
    checkbox.onSubmit();
    checkbox.setInteractable(false);
    tap(checkbox.object());
    EXPECT_THAT(heard, ElementsAre(true, true));
}

TEST_F(Controls, AGroupKeepsExactlyOneRadioButtonChecked) {
    RadioButton& c = box(canvas(), {50, 50}, {-100, 0}).object().add<RadioButton>({.value = "c"});
    RadioButton& ku = box(canvas(), {50, 50}, {100, 0}).object().add<RadioButton>({.value = "ku"});
    ButtonGroup& group = canvas().add<ButtonGroup>(std::vector<Handle<RadioButton>>{c, ku});
    std::vector<std::string> heard;
    group.valueChanged.add([&](ButtonGroup&, const std::string& value) { heard.push_back(value); });

    // Raises no event, because the group starts with its first button, `c`, already checked.
    tap(c.object());
    tap(ku.object());
    // No button has this value, so the choice stays on `ku` and nothing is reported.
    group.setSelectedValue("ka");
    EXPECT_TRUE(ku.isChecked() && !c.isChecked());
    group.setSelectedValue("c");
    EXPECT_THAT(heard, ElementsAre("ku", "c"));
}

TEST_F(Controls, ASwitchShowsItsSideAlsoAfterBeingHidden) {
    // The return type `auto&` matters: a plain `auto` would make the lambda return the component
    // by value instead of the one on the canvas.
    const auto side = [&](float x) -> auto& {
        Image& ground = box(canvas(), {50, 50}, {x, 0});
        return ground.object().add<SwitchOptionButton>({ground.object().add<Text>(), ground});
    };
    auto& left = side(-50);
    auto& right = side(50);
    auto& button = canvas().add<SwitchButton>({"2D", "3D", LIT, BLACK, left, right});
    int changes = 0;
    button.optionChanged.add([&] { ++changes; });

    // Hiding and showing a side must not lose its colour; the left one is the selected side from
    // the start, so it has to come back lit.
    left.object().setActive(false);
    left.object().setActive(true);
    EXPECT_EQ(left.object().get<Image>().color(), LIT);

    tap(right.object());
    // The second tap falls on the side that is already selected and must not count as a change.
    tap(right.object());
    runSeconds(0.2f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(left.object().get<Image>().color(), BLACK);
    EXPECT_EQ(right.object().get<Image>().color(), LIT);
}

TEST_F(Controls, AnAccordionUnfoldsOneSectionAndFollowsItsContent) {
    std::vector<Handle<AccordionElement>> sections;
    std::vector<Image*> contents;
    Accordion* accordion = nullptr;
    build([&] {
        for (const float y : {100.f, -100.f}) {
            Image& bar = box(canvas(), {100, 40}, {0, y});
            // The contents lie 300 units to the right, clear of the bars, which reach only 50 from
            // the middle, so a tap on a bar does not land on them.
            contents.push_back(&box(canvas(), {10, 100}, {300, y}));
            sections.emplace_back(bar.object().add<AccordionElement>(
                {._header = bar.object().add<AccordionHeader>({._highlight = bar, ._icon = box(canvas(), {0, 0})}),
                 ._content = bar.object().add<AdjustableHeightElement>({._content = contents.back()})}));
        }
        accordion = &canvas().add<Accordion>({sections, {LIT, BLACK}});
    });
    const auto heightOf = [&](int i) { return sections[i]->object().get<AdjustableHeightElement>().preferredHeight(); };
    runSeconds(0.5f);
    // The first section is unfolded without a tap, to the full height of its content.
    EXPECT_EQ(heightOf(0), 100);

    tap(sections[1]->object());
    runSeconds(0.35f);
    EXPECT_EQ(accordion->selectedElement(), sections[1].get());
    EXPECT_EQ(heightOf(0), 0);

    contents[1]->rect().setSizeDelta({10, 300});
    runSeconds(0.25f);
    // The height follows the content gradually: 0.25 s after the content grew from 100 to 300 it
    // is halfway, at 200.
    EXPECT_NEAR(heightOf(1), 200, 0.1);
}

// The group has no children, so its preferred height is its top padding, 500. A cap of 300 cuts
// that down, while a cap of 600 leaves 500: the cap lowers a height but does not raise it.
TEST_F(Controls, AMaxHeightLayoutCapsItsGroup) {
    SceneObject& object = canvas().addRect();
    auto& group = object.add<VerticalLayoutGroup>({.padding = {.top = 500}});
    auto& capped = object.add<MaxHeightLayout>({._content = group, ._maxHeight = 300});
    runFrames();
    EXPECT_EQ(layoutSizes(object, Axis::Vertical).preferred, 300);
    capped.setMaxHeight(600);
    runFrames();
    EXPECT_EQ(layoutSizes(object, Axis::Vertical).preferred, 500);
}

}  // namespace
}  // namespace kav::ui::utils::components
