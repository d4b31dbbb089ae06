/*
 * Feeds layout JSON to the loader and checks the node trees, templates, problem lines and log that
 * come out. Tests with inline text pass it to the fixture's Build, which fills the fixture's own
 * canvas, world and templates, and the results are read from there. Faulty text runs through a
 * table that pairs each snippet with a part of the problem line it must give. The last two tests
 * load a layout by name instead: one that cannot be read, and one that must load without problems.
 */
#include "engine/layout.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

using engine::BuildLayout;
using engine::Node;
using engine::Templates;

namespace {

class LayoutTest : public EngineTest {
protected:
    // The file name given here labels the problem lines, as in "layout t.json: canvas[0].colour:
    // unknown member"; the JSON itself comes from text.
    engine::LayoutResult Build(const std::string& text) { return BuildLayout("t.json", text, canvas, world, templates); }
    Node canvas{"Canvas"}, world{"World"};
    Templates templates;
};

TEST_F(LayoutTest, BuildsNodesPartsAndTemplates) {
    const auto r = Build(R"({
      "templates": {
        "Row": {"size": [600, 80], "hit": "diamond", "clip": true, "image": {"color": "#102030", "alphaHit": 0.25},
                "children": [{"name": "TextName", "text": {"text": "?", "size": 30, "align": "left", "bold": true}}]}
      },
      "canvas": [
        {"name": "Panel", "anchor": "stretch-top", "pos": [0, -10], "size": [-40, 300], "active": false,
         "image": {"sprite": "engine_demo/panel", "slice": [10, 20, 30, 40], "raycast": false},
         "children": [
           {"name": "row0", "use": "Row", "pos": [0, -50], "children": [{"name": "Extra"}]},
           {"name": "imgFill", "image": {"fill": "radial", "fillOrigin": "top", "clockwise": false, "fillAmount": 0.3}},
           {"name": "btnGo", "button": {"interactable": false, "pressedTint": "#808080"},
            "animator": [{"param": "Param", "effect": "slideout", "offset": [0, 200], "on": "Away", "off": "Home"},
                         {"trigger": "Trig", "effect": "fadein", "hold": 2}]},
           {"name": "fx", "particles": {"count": 5, "duration": 1, "lifetime": 2, "color": "red"}}
         ]}
      ],
      "world": [{"name": "Ship", "scale": [2, 3], "rotation": 90, "z": -1}]
    })");
    EXPECT_TRUE(r.read);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();

    Node* panel = canvas.FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    // "stretch-top" spans the parent's width along its top edge. The width of -40 therefore means
    // 40 less than the parent's, while 300 is the real height.
    EXPECT_EQ(panel->anchorMin, (engine::Vec2{0, 1}));
    EXPECT_EQ(panel->anchorMax, (engine::Vec2{1, 1}));
    EXPECT_EQ(panel->pivot, (engine::Vec2{0.5f, 1}));
    EXPECT_EQ(panel->sizeDelta, (engine::Vec2{-40, 300}));
    ASSERT_TRUE(panel->image);
    EXPECT_NE(panel->image->sprite, nullptr);
    EXPECT_FALSE(panel->image->flat);
    EXPECT_EQ(panel->image->slice[3], 40);
    EXPECT_FALSE(panel->image->raycastTarget);

    // A template use keeps the template's parts and adds its own children.
    Node* row = panel->FindChild("row0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->sizeDelta, (engine::Vec2{600, 80}));
    // The template's image names a colour but no sprite, which makes it a plain filled rectangle;
    // the panel above, with a sprite, is not flat.
    EXPECT_TRUE(row->image->flat);
    EXPECT_EQ(row->hitShape, engine::HitShape::Diamond);  // the copy of a template keeps its hit shape
    EXPECT_EQ(row->image->alphaHit, 0.25f);
    EXPECT_EQ(panel->hitShape, engine::HitShape::Rectangle);
    EXPECT_TRUE(row->clipChildren);  // and its clip
    EXPECT_FALSE(panel->clipChildren);
    EXPECT_EQ(panel->image->alphaHit, 0.0f);
    ASSERT_NE(row->FindChild("TextName"), nullptr);
    EXPECT_EQ(row->FindChild("TextName")->text->align, engine::TextAlign::Left);
    EXPECT_NE(row->FindChild("Extra"), nullptr);
    ASSERT_EQ(templates.count("Row"), 1u);
    EXPECT_EQ(templates["Row"]->name, "Row");
    // "Extra" was added where the template is used. Finding it here would mean that the use had
    // changed the template itself, and later uses would get the child too.
    EXPECT_EQ(templates["Row"]->FindChild("Extra"), nullptr);

    const Node* fill = panel->FindChild("imgFill");
    EXPECT_EQ(fill->image->fillMethod, engine::FillMethod::Radial360);
    // The origin is stored as a number, and "top" reads as 2 for a radial fill.
    EXPECT_EQ(fill->image->fillOrigin, 2);
    EXPECT_FALSE(fill->image->fillClockwise);

    const Node* go = panel->FindChild("btnGo");
    EXPECT_FALSE(go->button->interactable);
    ASSERT_EQ(go->animator->bindings.size(), 2u);
    EXPECT_EQ(go->animator->bindings[0].effect, engine::Effect::SlideOut);
    EXPECT_EQ(go->animator->bindings[0].onState, "Away");
    // A binding written with "trigger" instead of "param" sets this flag.
    EXPECT_TRUE(go->animator->bindings[1].trigger);
    EXPECT_EQ(go->animator->bindings[1].hold, 2);
    EXPECT_EQ(panel->FindChild("fx")->particles->count, 5);

    const Node* ship = world.FindChild("Ship");
    EXPECT_EQ(ship->localScale.y, 3);
    EXPECT_EQ(ship->z, -1);
    // The layout gives the angle in degrees: the sine of 90 degrees is 1, while 90 radians would
    // give about 0.894. The tolerance allows for rounding.
    EXPECT_NEAR(ship->localRotation.m[1][0], 1, 1e-6);
}

struct BadCase {
    const char* json;
    const char* problem;  // part of the reported line
};

// The path in each expected text leads to the faulty place, with list positions counted from 0: a
// bad size on the first child of the first canvas node is canvas[0].children[0].size. Some entries
// leave out the "layout t.json: " prefix, as the test looks for the text anywhere in the line.
const BadCase kBad[] = {
    {R"({"canvas": [{"name": "a", "image": {"color": "pink-ish"}}]})",
     "layout t.json: canvas[0].image.color: expected a colour"},
    {R"({"canvas": [{"name": "a", "colour": "#fff"}]})", "layout t.json: canvas[0].colour: unknown member"},
    {R"({"canvas": [{"children": [{"size": [1]}]}]})", "layout t.json: canvas[0].children[0].size: expected [x, y]"},
    {R"({"canvas": [{"image": {"fill": "diagonal"}}]})", "canvas[0].image.fill: expected one of none, horizontal"},
    {R"({"canvas": [{"text": {"align": "middle"}}]})", "canvas[0].text.align: expected one of topleft"},
    {R"({"canvas": [{"animator": [{"param": "Flash"}]}]})", "canvas[0].animator[0]: needs an \"effect\""},
    {R"({"canvas": [{"animator": {"param": "Flash"}}]})", "canvas[0].animator: expected a list of bindings"},
    {R"({"canvas": [{"use": "Nope"}]})", "canvas[0].use: no template \"Nope\""},
    {R"({"canvas": [{"anchor": "middle-ish"}]})", "canvas[0].anchor: unknown anchor"},
    {R"({"canvas": [7]})", "canvas[0]: expected a node object"},
    {R"({"canvas": {"name": "a"}})", "canvas: expected a list of nodes"},
    {R"({"canvs": []})", "canvs: unknown member"},
    {R"({"canvas": [{"particles": {"count": 2.5}}]})", "canvas[0].particles.count: expected a whole number"},
    {R"({"canvas": [ {"name": "a",, } ]})", "layout t.json: (file): not valid JSON"},
    {R"([1, 2])", "(file): expected an object"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase.
// It makes a failing case show its expected problem instead of the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.problem; }

// LayoutTest already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class LayoutProblem : public LayoutTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(LayoutProblem, NamesFileAndMemberAndLogsIt) {
    // Capturing has to start before Build, since the problems are logged while the layout is read.
    auto& log = CaptureLog();
    const auto r = Build(GetParam().json);
    ASSERT_FALSE(r.problems.empty()) << GetParam().json;
    EXPECT_NE(r.problems.front().find(GetParam().problem), std::string::npos) << r.problems.front();
    // Comparing the whole lists demands the same lines in the same order, so an extra log line
    // fails the case as surely as a lost one.
    EXPECT_EQ(log, r.problems);
}

INSTANTIATE_TEST_SUITE_P(Members, LayoutProblem, ::testing::ValuesIn(kBad));

// "big" is not an [x, y] pair, so the size stays at its default of 100 x 100. The position after
// it in the same node is still read, and so is the next node.
TEST_F(LayoutTest, ABadMemberKeepsItsDefaultAndTheRestLoads) {
    CaptureLog();
    const auto r = Build(R"({"canvas": [{"name": "a", "size": "big", "pos": [5, 6]}, {"name": "b"}]})");
    EXPECT_TRUE(r.read);
    EXPECT_EQ(r.problems.size(), 1u);
    ASSERT_NE(canvas.FindChild("a"), nullptr);
    EXPECT_EQ(canvas.FindChild("a")->sizeDelta, (engine::Vec2{100, 100}));
    EXPECT_EQ(canvas.FindChild("a")->anchoredPosition, (engine::Vec2{5, 6}));
    EXPECT_NE(canvas.FindChild("b"), nullptr);
}

TEST_F(LayoutTest, AMissingSpriteIsLoggedOnceAndDrawsNothing) {
    auto& log = CaptureLog();
    const auto r = Build(R"({"canvas": [{"name": "a", "image": {"sprite": "Sprites/none"}},
                                        {"name": "b", "image": {"sprite": "Sprites/none"}}]})");
    // The member itself is well formed, so a sprite that cannot be found goes to the log but is
    // not counted as a layout problem.
    EXPECT_TRUE(r.problems.empty());
    // Two nodes name the same sprite, yet one line is expected. The assertion also guards log[0]
    // below.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("missing sprite \"Sprites/none\""), std::string::npos);
    const Node* a = canvas.FindChild("a");
    EXPECT_EQ(a->image->sprite, nullptr);
    EXPECT_FALSE(a->image->flat);  // not a plain rectangle either
}

class Broken : public engine::Scene {
public:
    void Build() override { loaded = LoadLayout("no_such_layout"); }
    // Starts as true, so that reading false later proves Build ran and LoadLayout reported the
    // failure.
    bool loaded = true;
};

TEST_F(LayoutTest, ASceneStartsWithoutItsLayout) {
    auto& log = CaptureLog();
    Broken& s = Run<Broken>();
    // Runs on past the failed load, to show that the scene keeps going with whatever it has.
    Frames(3);
    EXPECT_FALSE(s.loaded);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log[0].find("layout no_such_layout.json: (file): cannot read"), std::string::npos);
}

// Loads into a scene that is never run, so this checks the layout's contents without the code of
// any scene class.
TEST_F(LayoutTest, TheDemoLayoutLoadsCleanly) {
    engine::Scene scene;
    const auto r = engine::LoadLayout("engine_demo", scene.canvas(), scene.world(), scene.templates());
    EXPECT_TRUE(r.read);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    EXPECT_NE(scene.Template("Tile"), nullptr);
}

}  // namespace
