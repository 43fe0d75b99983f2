/*
 * Exercises the recycled list and the combo box built on it, by scrolling, tapping and dragging on
 * a canvas with rows 40 units high. The fixture assembles view, clip, content, scroll and
 * controller, and keeps the content at hand so that tests can read its scroll offset. Rows and
 * listeners write into one shared log, which taken() returns and empties. A controller has its
 * dependencies injected after it is added and before it gets elements.
 */
#include <gmock/gmock.h>

#include "core/errors.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_clip.h"
#include "infrastructure/container/bindings.h"
#include "infrastructure/container/tarvo_context.h"
#include "ui/components/canvas_test.h"
#include "ui/components/lists/combo_box.h"
#include "ui/components/lists/controllable_scroll_rect.h"

namespace kav::ui::utils::components {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr float LINE = 40;

struct Item {
    virtual ~Item() = default;
};
// Adds nothing to Item; it exists to show that a derived class does not get the row of its base.
struct SpecialItem : Item {};

// A row that displays nothing and logs being shown or released, so a test can tell which indexes
// the list has filled. It holds the log by reference, so the log must outlive the calls made to
// the row.
class ItemRow final : public RowOf<Item> {
public:
    explicit ItemRow(std::vector<std::string>& log) : _log(log) {}

    void onReleased() override { _log.emplace_back("released"); }

private:
    void show(int index, const std::shared_ptr<Item>&) override { _log.push_back("shown " + std::to_string(index)); }

    std::vector<std::string>& _log;
};

class Lists : public support::CanvasTest {
protected:
    static SceneObject& rowObject(SceneObject& parent) {
        SceneObject& row = parent.addRect();
        row.rect().setAnchoring(alongEdge(Edge::Top, 0));
        row.add<LayoutElement>(fixedSize(-1, LINE));
        row.add<Image>();
        return row;
    }

    // Makes a template whose rows carry a Text and a `Row` that writes to it. With decltype(auto)
    // the lambda passes on the reference to the added component instead of a copy.
    template <class Row>
    static RowTemplate textRow() {
        return [](SceneObject& parent) -> decltype(auto) {
            SceneObject& row = rowObject(parent);
            return row.add<Row>(row.add<Text>());
        };
    }

    // Overwrites `content`, so that member belongs to the list made last; a test that builds a
    // second list has to be done with the first one's content by then.
    HeterogeneousListController& list(SceneObject& view, std::vector<RowTemplate> rows, RowTemplate fallback = {}) {
        view.add<RectClip>();
        content = view.addRect().rect();
        content->setAnchoring(alongEdge(Edge::Top, 0));
        auto& scroll = view.add<ControllableScrollRect>({.content = content, .movement = ScrollMovement::Unrestricted});
        return view.add<HeterogeneousListController>({std::move(rows), std::move(fallback), content, scroll});
    }

    // Builds a combo box that shows up to five rows. The call to list() must come first, as it
    // sets the `content` that the motion controller is given. Ten letters are appended on each
    // call, so after several calls `letters` repeats itself and callers take what they need from
    // the front.
    ComboBox& comboOfLetters(RectTransform* room = nullptr) {
        SceneObject& object = box(canvas(), {200, LINE}).object();
        auto& rows = list(object, {textRow<ComboBoxElementViewTemplate>()});
        auto& scroll = object.get<ControllableScrollRect>();
        auto& combo = object.add<ComboBox>({rows, 5, box(object, {200, LINE}).rect(), scroll,
                                            object.add<CenteredScrollRectMotionController>({scroll, content}),
                                            box(object, {0, 0}), 0.3f, room});
        context.InjectDependencies(combo);
        for (char letter = 'a'; letter <= 'j'; ++letter) letters.push_back(ListElement::of(std::string(1, letter)));
        return combo;
    }

    std::vector<std::string> taken() { return std::exchange(log, {}); }

    // Captures the fixture, not the log, which is declared further down and not yet constructed
    // here; the log is reached only when a row is made.
    RowTemplate itemRow = [this](SceneObject& parent) -> decltype(auto) { return rowObject(parent).add<ItemRow>(log); };
    tarvo::TarvoContext context{"root"};
    Handle<RectTransform> content;
    ListElements letters;
    std::vector<std::string> log;

private:
    void SetUp() override {
        // Registers the context as an instance of its own type, so that a component can have the
        // context itself injected.
        context.Register(tarvo::Bindings::ForType<tarvo::TarvoContext>().ImplementedByInstance(context));
    }
};

TEST_F(Lists, OnlyTheRowsInViewExistAndTheyAreRecycled) {
    auto& rows = list(box(canvas(), {200, 100}).object(), {itemRow});
    context.InjectDependencies(rows);
    rows.setElements(ListElements(1000, std::make_shared<Item>()));
    // A view of 100 over rows of 40 shows two and a half of them, so three rows are made for the
    // thousand elements.
    EXPECT_THAT(taken(), ElementsAre("shown 0", "shown 1", "shown 2"));

    rows.scrollToElementIndex(1, 0.1f);
    // The immediate jump replaces the scroll of 0.1 s started just before; otherwise that scroll
    // would take the list back to 1.
    rows.scrollToElementIndex(500, 0);
    runSeconds(0.2f);
    EXPECT_NEAR(rows.getCenteredIndex(), 500, 0.01);
    // The view now begins at 500 * 40 = 20000 and ends at 20100, which reaches into row 502.
    EXPECT_THAT(taken(), testing::Contains("shown 502"));
    EXPECT_LE(content->object().childCount(), 4);

    rows.clear();
    // Discards what clear() logged, so that the last expectation covers only the calls on an empty
    // list: a position set without elements and an empty set of elements must show no row.
    taken();
    rows.setCenteredIndex(3);
    runFrames();
    rows.setElements({});
    runFrames();
    EXPECT_THAT(taken(), testing::IsEmpty());
    EXPECT_EQ(content->height(), 0);
}

TEST_F(Lists, ARowIsChosenByTheExactClassOfItsElement) {
    auto& rows = list(box(canvas(), {200, 100}).object(), {itemRow}, textRow<FallbackListElementTemplate>());
    context.InjectDependencies(rows);
    const std::vector<std::shared_ptr<Item>> items = {std::make_shared<SpecialItem>(), std::make_shared<Item>()};
    rows.setElements(toListElements(items));
    // Element 0 is a SpecialItem, and although it is also an Item it goes to the fallback, which
    // shows its class name; only the plain Item at 1 gets an ItemRow.
    EXPECT_THAT(taken(), ElementsAre("shown 1"));
    EXPECT_EQ(content->object().findInChildren<Text>()->text(), "kav.ui.utils.components.SpecialItem");

    auto& ambiguous = list(box(canvas()).object(), {itemRow, itemRow});
    context.InjectDependencies(ambiguous);
    // Two templates for the same class are refused. The error comes with the elements, even an
    // empty set, and not with the injection.
    EXPECT_THROW(ambiguous.setElements({}), core::ArgumentError);
}

TEST_F(Lists, AComboBoxOpensRoundItsSelectionAndClosesOnAChoice) {
    ComboBox& combo = comboOfLetters();
    combo.selectedElementChanged.add([&](const ListElement& element) { log.push_back(element.ToString()); });
    combo.setElements(letters);
    combo.setSelectedElement(letters[4]);
    // Choosing the same element again raises no event, so "e" is in the log once.
    combo.setSelectedElement(letters[4]);
    runSeconds(0.5f);

    support::tap(combo.object());
    runSeconds(0.5f);
    EXPECT_EQ(combo.rect().height(), 5 * LINE);
    // The open box is five rows high with the selected "e" on the middle one, so two rows further
    // down lies "g".
    support::tap(support::centerOf(combo.object()) - Vector2(0, 2 * LINE));
    runSeconds(0.5f);
    EXPECT_THAT(log, ElementsAre("a", "e", "g"));
    EXPECT_EQ(combo.rect().height(), LINE);
    // The content has moved up by six rows, which puts "g", index 6, on the single line left.
    EXPECT_NEAR(content->offsetMax().y, 6 * LINE, 0.01);
}

TEST_F(Lists, AComboBoxCentresItsFirstItemAndClosesOnATouchOutside) {
    ComboBox& combo = comboOfLetters();
    combo.setElements(letters);
    combo.open();
    runSeconds(0.5f);
    const Vector2 centre = support::centerOf(combo.object());
    // Pulls the content 90 units further down than it may rest. It has to return to two rows below
    // the top, -80, where the first item is on the middle row, and the drag must not pass for a
    // choice.
    support::drag(centre, centre - Vector2(0, 90));
    runSeconds(0.5f);
    EXPECT_NEAR(content->offsetMax().y, -2 * LINE, 0.01);
    EXPECT_TRUE(combo.isOpen());

    support::tap(Vector2(10, 10));
    EXPECT_FALSE(combo.isOpen());
}

TEST_F(Lists, AComboBoxHangsFromItsLineWithinItsRoomAndRisesOnlyWhereThatIsShortBelow) {
    // The closed line spans -20 to 20 from the middle of the screen.
    const struct {
        // Heights in units from the middle of the screen, upwards positive: the room on the way
        // in, the edges of the opened box on the way out.
        float roomBottom, roomTop;
        size_t items;
        float bottom, top;
    } cases[] = {
        {-220, 100, 10, -180, 20}, {-60, 200, 10, -20, 180}, {-60, 60, 10, -60, 20},
        {-220, 100, 3, -100, 20},  {-220, 100, 1, -20, 20},
    };
    // Ten items want five rows, 200 units. From the top of the line at 20 that ends at -180, which
    // the first room holds. The second leaves 80 below, so the box rises from -20 to 180. The
    // third leaves 80 either way, so the box hangs and is cut to 80. Three items need only 120,
    // down to -100, and a single one does not open the box.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roomBottom << " to " << c.roomTop << ", " << c.items);
        RectTransform& room =
            box(canvas(), {200, c.roomTop - c.roomBottom}, {0, (c.roomTop + c.roomBottom) / 2}).rect();
        ComboBox& combo = comboOfLetters(&room);
        combo.setElements(ListElements(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(c.items)));
        support::tap(combo.object());
        runSeconds(0.5f);
        const auto corners = combo.rect().worldCorners();
        EXPECT_NEAR(corners[0].y, c.bottom, 0.01);
        EXPECT_NEAR(corners[2].y, c.top, 0.01);
        EXPECT_EQ(combo.isOpen(), c.items > 1);
        EXPECT_NEAR(content->offsetMax().y, 0, 0.01) << "the first item on the top line";
        // The next case puts its own room and combo box in the same place, so this pair has to go
        // first.
        destroy(combo.object());
        destroy(room.object());
        runFrames();
    }
}

}  // namespace
}  // namespace kav::ui::utils::components
