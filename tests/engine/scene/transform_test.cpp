/*
 * Checks how positions, scales and rotations combine from parent to child, how rectangles are laid
 * out by anchors, and when a move counts as a change of a layer. Expected values are worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Transforms = support::EngineTest;

// Takes the coordinates as variable arguments, so that a single one stands for three equal
// components.
#define EXPECT_AT(point, ...) EXPECT_LT(glm::distance(point, Vector3(__VA_ARGS__)), 1e-4f)

TEST_F(Transforms, ComposeLeftHandedAndKeepTheirPlaceWhenAsked) {
    Transform& parent = root().addChild().transform();
    Transform& child = parent.object().addChild().transform();
    child.setLocalPosition({0, 0, 1});
    EXPECT_AT(child.position(), 0, 0, 1);

    parent.setLocalPosition({10, 0, 0});
    parent.setLocalScale(Vector3(2));
    parent.setLocalRotation(angleAxis(90, UP));
    // The child's offset of 1 forward doubles to 2, turns to the right and is added to 10.
    EXPECT_AT(child.position(), 12, 0, 0);

    child.lookAt({12, 0, -5});
    child.object().setParent(root(), Keep::WorldPlacement);
    EXPECT_AT(child.localPosition(), 12, 0, 0);
    EXPECT_AT(child.localScale(), 2);
    // It looks back along z, so its right is the world's left.
    EXPECT_AT(child.right(), -1, 0, 0);
}

TEST_F(Transforms, ARectangleFollowsItsParentByItsAnchors) {
    RectTransform& parent = root().addRect().rect();
    RectTransform& row = parent.object().addRect().rect();
    row.setAnchoring({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, 0}});
    row.attachToEdge(Edge::Top, 5, 40);

    // Set after the row, which must follow: 300 less 20 leaves 10 at either side, and 5 below the
    // top at 200 with a height of 40 gives 155 to 195.
    parent.setAnchoring({.pivot = {0, 0}, .sizeDelta = {300, 200}});
    EXPECT_AT(row.worldCorners()[0], 10, 155, 0);
    EXPECT_AT(row.worldCorners()[2], 290, 195, 0);

    row.setLocalPosition({150, 0, 0});
    // The row now hangs from the middle of the top edge, at 150, 200, and its offset is counted
    // from there.
    EXPECT_EQ(row.anchoredPosition(), Vector2(0, -200));
}

TEST_F(Transforms, OnlyARealChangeOfAnActiveObjectMarksItsLayer) {
    SceneObject& object = root().addChild();
    SceneObject& child = object.addChild();
    child.setLayer(3);
    const auto marks = [&](const Vector3& position) {
        const auto before = engine().revision(maskOf(3));
        // The parent is moved, but the layer watched is the child's.
        object.transform().setLocalPosition(position);
        return engine().revision(maskOf(3)) != before;
    };

    EXPECT_TRUE(marks({1, 0, 0}));
    EXPECT_FALSE(marks({1, 0, 0}));
    child.setActive(false);
    EXPECT_FALSE(marks({2, 0, 0}));
}

}  // namespace
}  // namespace engine
