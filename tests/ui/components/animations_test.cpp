/*
 * Runs the animation components through set stretches of engine time and checks the states they
 * pass through and end in. The fixture gives each test one graphic and a panel controller that
 * animates it; the tests add a connector line, a tool panel controller or a swapper around them.
 * The recurring theme is interruption: a call made while an earlier animation still runs must
 * neither spoil the resting state nor jump the queue.
 */
#include "engine/ui/canvas_group.h"
#include "ui/components/animations/panel_animation_controller.h"
#include "ui/components/animations/swapper.h"
#include "ui/components/animations/tool_panel_animation_controller.h"
#include "ui/components/animations/white_line_angle_controller.h"
#include "ui/components/canvas_test.h"

namespace kav::ui::animations {
namespace {

using namespace engine;

class Animations : public support::CanvasTest {
protected:
    // Braced initialisers are evaluated from left to right, so the four boxes become children 0 to
    // 3 in the order of the controller's fields; the tests find them again by that index.
    WhiteLineAngleController& line(float alphaMargin) {
        SceneObject& object = canvas().addRect();
        return object.add<WhiteLineAngleController>({box(object), box(object), box(object), box(object), alphaMargin});
    }

    Image& graphic = box(canvas(), {100, 100}, {0, -50});
    PanelAnimationController& panel =
        graphic.object().add<PanelAnimationController>({._groups = {{.elements = {graphic}}}});
};

TEST_F(Animations, APanelClosedWhileOpeningComesBackAtItsFullOpacity) {
    graphic.setColor(WHITE.withAlpha(0.8f));
    panel.createOpeningSequence();
    runSeconds(0.32f);
    // Shows that the close really interrupts a fade. If the controller took the opacity of this
    // moment as the graphic's own, the second opening would end below 0.8.
    ASSERT_LT(graphic.color().a, 0.7f);

    panel.createCloseSequence();
    runSeconds(1);
    EXPECT_EQ(graphic.transform().localScale(), Vector3(0, 0.01f, 1));
    panel.createOpeningSequence();
    runSeconds(1);
    EXPECT_EQ(graphic.color().a, 0.8f);
    EXPECT_EQ(graphic.transform().localScale(), Vector3(1));
}

TEST_F(Animations, AToolPanelFinishesOneAnimationBeforeTheNext) {
    WhiteLineAngleController& connector = line(-1);
    auto& tool = graphic.object().add<LargeScreenToolPanelAnimationController>({connector, panel, 2});
    std::string heard;
    tool.startOpeningAnimation({20, 100}, false, [&] { heard += "opened "; });
    runSeconds(0.6f);
    EXPECT_EQ(graphic.transform().localScale().x, 0) << "the line comes first";
    EXPECT_EQ(connector.object().child(1).transform().position(), Vector3(20, -50, 0));

    // Asked for 0.6 s into the opening, so it has to wait: "closed" is heard between 1.1 and 1.15
    // s after the start, and after "opened".
    tool.startClosingAnimation([&] { heard += "closed"; });
    runSeconds(0.5f);
    EXPECT_EQ(heard, "opened ");
    runSeconds(0.05f);
    EXPECT_EQ(heard, "opened closed");
    EXPECT_FALSE(connector.object().activeSelf());
}

TEST_F(Animations, AConnectorFadesAsItsEndNearsItsStart) {
    WhiteLineAngleController& connector = line(40);
    // With a margin of 40 the opacity follows the horizontal distance: 100 is beyond the margin
    // and gives 1, 20.9 gives exactly 0.5, which is 20 / 40 in whole units, and an end behind the
    // start stays at 0.
    for (const auto& [endX, alpha] : {std::pair{100.f, 1.f}, {20.9f, 0.5f}, {0.f, 0.f}, {-30.f, 0.f}}) {
        connector.placeLine({0, 0}, {endX, 50}, 1);
        EXPECT_EQ(connector.object().child(3).get<Image>().color().a, alpha) << endX;
    }
}

TEST_F(Animations, ASwapAskedForWhileOneRunsIsIgnored) {
    RectTransform& other = box(canvas(), {10, 10}, {0, 70}).rect();
    auto& swapper = canvas().add<utils::Swapper>({graphic.rect(), other, 0.3f});
    swapper.Swap();
    runSeconds(0.1f);
    // Comes 0.1 s into a swap of 0.3 s. Were it queued or run backwards, `other` would be back at
    // 70 a second later instead of at -50, the place of the graphic.
    swapper.Swap();
    runSeconds(1);
    EXPECT_EQ(other.position().y, -50);
    swapper.Swap();
    runSeconds(1);
    EXPECT_EQ(other.position().y, 70);
}

}  // namespace
}  // namespace kav::ui::animations
