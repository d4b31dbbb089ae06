/*
 * Checks how a child's size and position follow from its parent, how nodes are found by name or
 * path, what a copy keeps apart from its template, and where canvas and world nodes land on the
 * screen. The layout cases build a parent and child by hand and read the results at once, with no
 * view update between. The screen tests set the screen size, build a scene and call UpdateView
 * before they read screen positions.
 */
#include "engine/node.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/scene.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

struct LayoutCase {
    const char* what;
    Vec2 parentPivot;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Vec2 wantSize;
    Vec3 wantPosition;
    Rect wantRect;
};

// A 400 x 200 parent; the child's size, pivot position and own rectangle.
const LayoutCase kLayouts[] = {
    {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50},
     {100, 50}, {10, 20, 0}, {-50, -25, 100, 50}},
    {"stretched with insets", {.5f, .5f}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10},
     {380, 190}, {0, 0, 0}, {-190, -95, 380, 190}},
    {"top left corner", {.5f, .5f}, {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 40},
     {50, 40}, {-195, 95, 0}, {0, -40, 50, 40}},
    {"stretched along the top", {.5f, .5f}, {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {-40, 60},
     {360, 60}, {0, 90, 0}, {-180, -60, 360, 60}},
    {"parent pivot at its corner", {0, 0}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 10},
     {10, 10}, {200, 100, 0}, {-5, -5, 10, 10}},
    {"bottom right, pivot at the corner", {.5f, .5f}, {1, 0}, {1, 0}, {1, 0}, {-8, 8}, {30, 30},
     {30, 30}, {192, -92, 0}, {-30, 0, 30, 30}},
};

// Names a failing case by its description; GoogleTest finds this through the namespace of
// LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class NodeLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(NodeLayout, SizePositionAndRect) {
    const LayoutCase& c = GetParam();
    Node parent("parent");
    parent.sizeDelta = {400, 200};
    parent.pivot = c.parentPivot;
    Node& child = parent.CreateChild("child");
    child.anchorMin = c.anchorMin;
    child.anchorMax = c.anchorMax;
    child.pivot = c.pivot;
    child.anchoredPosition = c.pos;
    child.sizeDelta = c.size;
    // The size is the parent's size times the anchor span, plus sizeDelta: stretched with insets,
    // 400 * 1 - 20 = 380 and 200 * 1 - 10 = 190.
    EXPECT_EQ(child.Size(), c.wantSize) << c.what;
    // Positions count from the parent's pivot. For the top left corner case the anchor lies at
    // (-200, 100) from the parent's centre, and adding (5, -5) gives (-195, 95).
    EXPECT_EQ(child.LocalPosition(), c.wantPosition) << c.what;
    // The rectangle is relative to the child's own pivot, so it starts at minus pivot times size:
    // a pivot of (1, 0) on a 30 x 30 child gives (-30, 0).
    EXPECT_EQ(child.LocalRect(), c.wantRect) << c.what;

    // Setting the position back and the size back gives the same fields.
    const Vec2 before = child.anchoredPosition, beforeSize = child.sizeDelta;
    child.SetLocalPosition(child.LocalPosition());
    child.SetSize(child.Size());
    EXPECT_EQ(child.anchoredPosition, before) << c.what;
    EXPECT_EQ(child.sizeDelta, beforeSize) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Anchors, NodeLayout, ::testing::ValuesIn(kLayouts));

TEST(Node, StretchedChildFollowsItsParent) {
    Node parent;
    parent.sizeDelta = {400, 200};
    Node& bar = parent.CreateChild("bar");
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.sizeDelta = {-20, 30};
    EXPECT_EQ(bar.Size(), (Vec2{380, 30}));
    parent.sizeDelta = {1000, 200};
    // No update call is needed after the parent changes: 1000 - 20 = 980. Both vertical anchors
    // are 0, so the height stays 30.
    EXPECT_EQ(bar.Size(), (Vec2{980, 30}));
}

TEST(Node, FindsDescendantsByNameAndPath) {
    Node root("Canvas");
    Node& panel = root.CreateChild("Panel");
    Node& row = panel.CreateChild("Row");
    Node& text = row.CreateChild("Text");
    Node& other = root.CreateChild("Other");
    Node& otherText = other.CreateChild("Text");
    panel.SetActive(false);  // hidden objects are still found

    EXPECT_EQ(root.Find("Text"), &text);  // depth first: the first in child order
    EXPECT_EQ(root.FindPath("Other/Text"), &otherText);
    // Text is a grandchild of Panel, so a step in a path may skip levels; FindChild below looks at
    // direct children only.
    EXPECT_EQ(root.FindPath("Panel/Text"), &text);
    EXPECT_EQ(root.FindChild("Row"), nullptr);
    EXPECT_EQ(root.FindPath("Panel/Missing"), nullptr);
    // The search covers descendants and leaves out the node it starts from.
    EXPECT_EQ(root.Find("Canvas"), nullptr);
    EXPECT_EQ(text.Path(), "Canvas/Panel/Row/Text");
    EXPECT_TRUE(text.IsInside(panel));
    EXPECT_FALSE(otherText.IsInside(panel));
    // Only the panel was switched off; the text counts as inactive because of its ancestor.
    EXPECT_FALSE(text.activeInHierarchy());
    EXPECT_TRUE(otherText.activeInHierarchy());
}

TEST(Node, InstantiateCopiesDeeplyAtALocalPosition) {
    Node tmpl("Slot");
    tmpl.sizeDelta = {120, 60};
    tmpl.image.emplace();
    tmpl.image->fillAmount = 0.25f;
    tmpl.CreateChild("ImageIcon").text.emplace();
    tmpl.particles.emplace();
    // The template's burst is started so that the check on the copy below can tell a fresh state
    // from a copied one.
    tmpl.particles->Play();

    Node container("Buildings");
    container.CreateChild("first");
    // The last argument is the place among the children: 0 puts the copy ahead of "first".
    Node& copy = engine::Instantiate(tmpl, container, {240, -60, 0}, 0);
    EXPECT_EQ(container.children().front().get(), &copy);
    EXPECT_EQ(copy.LocalPosition(), (Vec3{240, -60, 0}));
    ASSERT_NE(copy.Find("ImageIcon"), nullptr);
    EXPECT_NE(copy.Find("ImageIcon"), tmpl.Find("ImageIcon"));
    EXPECT_FALSE(copy.particles->Playing());  // a copy's burst starts afresh

    copy.image->fillAmount = 1;  // the template keeps its own parts
    EXPECT_EQ(tmpl.image->fillAmount, 0.25f);
}

TEST(Node, CanvasFitsTheLetterboxedViewport) {
    engine::Screen::SetSize(1080, 1080);  // wider than 9:16: bars left and right
    engine::Scene scene;
    Node& centre = scene.canvas().CreateChild("centre");
    centre.sizeDelta = {100, 100};
    Node& corner = scene.canvas().CreateChild("corner");
    corner.anchorMin = corner.anchorMax = corner.pivot = {0, 1};
    corner.sizeDelta = {100, 100};
    scene.UpdateView();

    // The full height is used, so 1920 canvas units fit in 1080 pixels, a scale of 0.5625. The
    // viewport is then 607.5 pixels wide, with a bar of 236.25 on each side.
    EXPECT_FLOAT_EQ(scene.CanvasScale(), 1080.f / 1920.f);
    const Vec2 c = scene.ScreenCenter(centre);
    EXPECT_FLOAT_EQ(c.x, 540);
    EXPECT_FLOAT_EQ(c.y, 540);
    // The canvas's top left corner is the viewport's: x at the left bar's edge, y at the top.
    const Vec2 topLeft = corner.view.toScreen.Apply({0, 0});
    EXPECT_NEAR(topLeft.x, (1080 - 1080 * 1080.f / 1920.f) / 2, 1e-3);
    // toScreen counts y down from the top, whereas ScreenCenter counts it up, as the camera test
    // below shows.
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
}

TEST(Node, WorldFollowsTheCamera) {
    engine::Screen::SetSize(1080, 1920);
    engine::Scene scene;
    Node& thing = scene.world().CreateChild("thing");
    thing.anchoredPosition = {2, 1};
    thing.sizeDelta = {1, 1};
    scene.camera().orthographicSize = 4;  // 1920 pixels show 8 units: 240 pixels a unit
    scene.camera().position = {1, 0, -10};
    scene.UpdateView();
    const Vec2 c = scene.ScreenCenter(thing);
    // The thing is one unit right of the camera and one above it, so it lands 240 pixels from the
    // screen centre on each axis, at (780, 1200).
    EXPECT_FLOAT_EQ(c.x, 540 + 240);
    EXPECT_FLOAT_EQ(c.y, 960 + 240);
}

}  // namespace
