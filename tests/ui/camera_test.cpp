// The camera fit, pan and zoom, and the decoration components.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine_fixture.h"
#include "ui/colony_fixture.h"
#include "ui/decoration.h"
#include "ui/pan_zoom_manager.h"
#include "ui/script_camera.h"
#include "ui/touch_move_script.h"

using engine::Input;
using engine::Node;
using engine::Vec2;

namespace {

// Drives camera components by hand on a bare scene: Step advances the clock, the input and the
// view but calls no component, so each test calls Update itself once its gesture is queued.
class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // isDown is static, so a press left over from one test would still count in the next.
        TouchMoveScript::Reset();
        engine::Time::LevelLoaded();
    }
    void TearDown() override {
        TouchMoveScript::Reset();
        EngineTest::TearDown();
    }
    // One frame of input and time, as the frame loop would begin it.
    void Step() {
        engine::Time::BeginFrame(0);
        Input::BeginFrame();
        scene.UpdateView();
    }
    // Fingers down this frame and moved by `delta` each in the next.
    void Fingers(const std::vector<Vec2>& at, const std::vector<Vec2>& delta) {
        // Pointer ids count from 1. The press gets a frame of its own, so the component's next
        // Update runs on the second frame, with the fingers already moved. Both lists need the
        // same length, since delta is read by the index of at.
        for (size_t i = 0; i < at.size(); ++i) Input::QueueDown(static_cast<int>(i) + 1, at[i]);
        Step();
        for (size_t i = 0; i < at.size(); ++i) Input::QueueMove(static_cast<int>(i) + 1, at[i] + delta[i]);
        Step();
    }
    engine::Scene scene;
};

struct FitCase {
    const char* what;
    int width, height;
    engine::Rect viewport;
    // The viewport's width in pixels divided by the target width of 1080.
    float ratioWidth;
};

// The target is 1080 by 1920, an aspect of 0.5625. A 1920 by 1080 screen has an aspect of 1.7778,
// so the picture takes 0.5625 / 1.7778 = 0.31640625 of the width and half of the rest,
// 0.341796875, lies to its left. A screen narrower than the target, such as 540 by 1920, keeps its
// full width and gives up height instead.
const FitCase kFits[] = {
    {"exactly the target aspect", 540, 960, {0, 0, 1, 1}, 540.f / 1080},
    {"twice as wide as the target", 1080, 960, {0.25f, 0, 0.5f, 1}, 0.5f * 1080 / 1080},
    {"half as wide as the target", 540, 1920, {0, 0.25f, 1, 0.5f}, 540.f / 1080},
    {"a desktop monitor", 1920, 1080, {0.341796875f, 0, 0.31640625f, 1}, 0.31640625f * 1920 / 1080},
};

class CameraFit : public CameraTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CameraFit, ViewportAndRatioWidth) {
    const FitCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    auto& cam = scene.AddBehaviour<ScriptCamera>(scene.world());
    // The target has to be set before Start, which computes the fit from it.
    cam.targetAspectW = 1080;
    cam.targetAspectH = 1920;
    cam.Start();
    const engine::Rect& v = scene.camera().viewport;
    EXPECT_NEAR(v.x, c.viewport.x, 1e-6) << c.what;
    EXPECT_NEAR(v.y, c.viewport.y, 1e-6) << c.what;
    EXPECT_NEAR(v.w, c.viewport.w, 1e-6) << c.what;
    EXPECT_NEAR(v.h, c.viewport.h, 1e-6) << c.what;
    EXPECT_NEAR(cam.ratioWidth, c.ratioWidth, 1e-5) << c.what;
    EXPECT_EQ(cam.ScreenSizeX, c.width);
}

// GoogleTest finds this overload by argument type and prints the case's description instead of its
// raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

INSTANTIATE_TEST_SUITE_P(Screens, CameraFit, ::testing::ValuesIn(kFits));

TEST_F(CameraTest, RescaleDoesNothingUntilTheScreenChanges) {
    engine::Screen::SetSize(540, 960);
    auto& first = scene.AddBehaviour<ScriptCamera>(scene.world());
    auto& second = scene.AddBehaviour<ScriptCamera>(scene.world());
    first.Start();
    second.Start();
    // A viewport no fit here would produce, so any recomputation shows. Starting the second camera
    // on the same screen must not look like a size change to the first.
    scene.camera().viewport = {0.1f, 0.1f, 0.1f, 0.1f};
    first.Update();
    EXPECT_EQ(scene.camera().viewport.x, 0.1f);
    engine::Screen::SetSize(1080, 960);  // turned to landscape
    first.Update();
    EXPECT_EQ(scene.camera().viewport.x, 0.25f);
    EXPECT_FALSE(scene.camera().autoFit);
}

class PanZoomTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        pz = &scene.AddBehaviour<PanZoomManager>(scene.world());
        // Keeps the opening zoom from driving the camera size in tests that don't ask for it.
        pz->gameStart = false;
        pz->zoomOutMin = 2;
        pz->zoomOutMax = 10;
        // Differs from the camera's 5 on purpose, so a result worked out from the wrong one of the
        // two sizes stands out.
        pz->orthographicSize = 1;
        scene.camera().orthographicSize = 5;
    }
    PanZoomManager* pz = nullptr;
    // The 1920 pixels of the screen's height show 10 world units at the camera's size of 5.
    static constexpr float kUnit = 192;
};

// A pan moves the camera against the finger. A move that would bring an axis to its limit is
// dropped for that axis, not shortened: 35 + 1 = 36 leaves x at 35, while y still takes its 2
// units.
TEST_F(PanZoomTest, EachAxisIsHeldInsideItsLimitOnItsOwn) {
    scene.camera().position = {35, 0, -10};
    Fingers({{500, 500}}, {{-kUnit, -2 * kUnit}});  // x would become exactly 36, y becomes 2
    pz->Update();
    EXPECT_EQ(scene.camera().position.x, 35);
    EXPECT_EQ(scene.camera().position.y, 2);
    EXPECT_EQ(scene.camera().position.z, -10);
    Fingers({{500, 500}}, {{2 * kUnit, 0}});  // away from the edge it moves again
    pz->Update();
    EXPECT_EQ(scene.camera().position.x, 33);
}

TEST_F(PanZoomTest, PanScalesWithTheCameraZoom) {
    pz->orthographicSize = 4;  // the camera's own size counts, whatever was applied last
    // At size 10 the 1920 pixels show 20 units, 96 pixels each, so a drag of 192 pixels is 2
    // units. The manager's own 4 would give 0.8.
    scene.camera().orthographicSize = 10;
    Fingers({{500, 500}}, {{kUnit, 0}});
    pz->Update();
    EXPECT_EQ(scene.camera().position.x, -2);
}

TEST_F(PanZoomTest, SpreadingTwoFingersZoomsIn) {
    Fingers({{400, 500}, {600, 500}}, {{-50, 0}, {50, 0}});  // 200 -> 300 pixels apart
    pz->Update();
    // The size falls by the change in distance, 0.01 for each pixel: 5 - 100 * 0.01 = 4. Scaling
    // by the ratio of the distances would give 3.33.
    EXPECT_FLOAT_EQ(scene.camera().orthographicSize, 4);
    EXPECT_FLOAT_EQ(pz->orthographicSize, 4);
}

TEST_F(PanZoomTest, APinchThatStartsOnAHudElementDoesNotZoom) {
    // The same box under another name, "Panel", lets gestures through in the next test, so it is
    // the name that blocks the pinch.
    Box(scene.canvas(), "HudResources", {0, 0}, {1080, 1920});
    Fingers({{400, 500}, {600, 500}}, {{-50, 0}, {50, 0}});
    pz->Update();
    EXPECT_EQ(scene.camera().orthographicSize, 5);
    EXPECT_TRUE(pz->IsPointerOverUIObject());
}

TEST_F(PanZoomTest, OtherInterfaceElementsDoNotBlockGestures) {
    Box(scene.canvas(), "Panel", {0, 0}, {1080, 1920});
    Fingers({{500, 500}}, {{kUnit, 0}});
    pz->Update();
    EXPECT_EQ(scene.camera().position.x, -1);
    EXPECT_FALSE(pz->IsPointerOverUIObject());
}

TEST_F(PanZoomTest, NothingMovesWhileLocked) {
    pz->Lock = true;
    pz->gameStart = true;
    Fingers({{500, 500}}, {{10, 10}});
    pz->Update();
    Input::QueueScroll(3);
    Step();
    pz->Update();
    EXPECT_EQ(scene.camera().position.x, 0);
    EXPECT_EQ(scene.camera().orthographicSize, 5);
    EXPECT_EQ(pz->t, 0);  // even the opening zoom waits
}

// A positive increment shrinks the size, which zooms in, and the result is held between zoomOutMin
// and zoomOutMax. The wheel then starts from 10 and takes off 2 * 1, giving 8.
TEST_F(PanZoomTest, ZoomIsClampedAndTheWheelZooms) {
    pz->Zoom(100);
    EXPECT_EQ(scene.camera().orthographicSize, 2);
    pz->Zoom(-100);
    EXPECT_EQ(scene.camera().orthographicSize, 10);
    pz->wheelZoom = 1;
    Input::QueueScroll(2);
    Step();
    pz->Update();
    EXPECT_EQ(scene.camera().orthographicSize, 8);
}

// The size is set from t before t grows, so frame 1 shows 10 and frame 31, after 30 steps, shows
// 10 - 8 * 0.5 = 6. The frame that finds t at 1 ends the zoom, hence 61. The cap of 200 stops a
// zoom that never ends from hanging the test.
TEST_F(PanZoomTest, TheOpeningZoomGlidesFromWidestToClosestInTwoSeconds) {
    pz->gameStart = true;
    int frames = 0;
    while (pz->gameStart && frames < 200) {
        Step();
        pz->Update();
        ++frames;
        if (frames == 1) {
            EXPECT_EQ(scene.camera().orthographicSize, 10);
        }
        if (frames == 31) {
            EXPECT_FLOAT_EQ(scene.camera().orthographicSize, 6);  // half way at t = 0.5
        }
    }
    EXPECT_NEAR(frames, 61, 1);  // t reaches 1 after 60 frames of 1/30 s (give or take float rounding)
    EXPECT_EQ(scene.camera().orthographicSize, 2);
}

// Drags on the colony scene as the game builds it: a probe at the world point under the finger
// must be drawn under the finger when the drag ends.
struct DragCase {
    const char* what;
    int width, height;
    float zoom;  // the camera's orthographic size
    int pointer;
};

// The bars matter because the scale follows the viewport, not the window: at 540 by 1920 the
// picture is 960 pixels high, so at zoom 30 a unit is 960 / 60 = 16 pixels, not 32.
const DragCase kDrags[] = {
    {"the default window, closest", 540, 960, 16, 1},
    {"the default window, widest, the mouse", 540, 960, 44, Input::kMouse},
    {"a phone, closest, the mouse", 1080, 1920, 16, Input::kMouse},
    {"a phone, widest", 1080, 1920, 44, 1},
    {"a wide window, bars left and right", 1920, 1080, 30, Input::kMouse},
    {"a tall window, bars above and below", 540, 1920, 30, 1},
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

class MapDrag : public ColonySceneTest, public ::testing::WithParamInterface<DragCase> {
protected:
    // The scene after its opening zoom, at the case's zoom, the camera at `at`.
    void Open(const DragCase& c, Vec2 at = {}) {
        Start(true, c.width, c.height);
        pz = colony->panZoom();
        for (int f = 0; pz->gameStart && f < 200; ++f) Frames(1);
        // A failed ASSERT leaves only Open, not the test that called it.
        ASSERT_FALSE(pz->gameStart);
        ASSERT_FALSE(pz->Lock);
        colony->camera().orthographicSize = c.zoom;
        // Both sizes are set so that the manager and the camera agree before the drag.
        pz->orthographicSize = c.zoom;
        colony->camera().position = {at.x, at.y, -10};
        Frames(1);
        const engine::Rect vp = engine::ViewportPixels(colony->camera().viewport, c.width, c.height);
        // Right of and below the viewport's centre, clear of the HUD.
        from = {vp.x + vp.w * 0.6f, static_cast<float>(c.height) - (vp.y + vp.h * 0.55f)};
        // A gesture that starts on a HUD element is ignored, so the start point must have none
        // under it.
        for (const engine::Node* n : colony->RaycastAll(from)) {
            ASSERT_EQ(n->name.find("Hud"), std::string::npos) << n->Path();
        }
    }
    // A node at the world point drawn under `screen`; checks that it is drawn there.
    engine::Node& Probe(Vec2 screen) {
        const Vec2 w = engine::ScreenToWorld(colony->camera(), screen, engine::Screen::width(), engine::Screen::height());
        engine::Node& probe = colony->world().CreateChild("Probe");
        probe.SetSize({0.01f, 0.01f});
        probe.SetLocalPosition({w.x, w.y, 0});
        // The new node has no drawn position until the view is updated. Checking it here separates
        // a misplaced probe from a faulty drag.
        colony->UpdateView();
        const Vec2 drawn = colony->ScreenCenter(probe);
        EXPECT_NEAR(drawn.x, screen.x, 0.01);
        EXPECT_NEAR(drawn.y, screen.y, 0.01);
        return probe;
    }
    void Drag(int pointer, Vec2 to, int steps) {
        Input::QueueDown(pointer, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Each position is computed from the start, so rounding doesn't add up and the last
            // step lands on the target.
            Input::QueueMove(pointer, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        Input::QueueUp(pointer, to);
        Frames(1);
        colony->UpdateView();
    }
    PanZoomManager* pz = nullptr;
    Vec2 from;
};

TEST_P(MapDrag, ThePointPressedStaysUnderTheFinger) {
    const DragCase& c = GetParam();
    Open(c);
    engine::Node& probe = Probe(from);
    const Vec2 to = from + Vec2{-100, 60};
    Drag(c.pointer, to, 10);
    const Vec2 drawn = colony->ScreenCenter(probe);
    EXPECT_NEAR(drawn.x, to.x, 1);
    EXPECT_NEAR(drawn.y, to.y, 1);
}

TEST_P(MapDrag, AnAxisAtItsLimitStaysWhileTheOtherFollows) {
    const DragCase& c = GetParam();
    Open(c, {36 - 0.5f, 0});
    ASSERT_EQ(pz->limitX, 36);
    engine::Node& probe = Probe(from);
    // Leftwards by more than half a unit: the camera would cross x = 36.
    const Vec2 to = from + Vec2{-engine::PixelsPerUnit(colony->camera(), c.width, c.height), 60};
    // One step, so the whole move is refused: 35.5 + 1 passes 36. Split into ten, the first few
    // would be accepted and x would no longer be 35.5.
    Drag(c.pointer, to, 1);
    EXPECT_EQ(colony->camera().position.x, 35.5f);
    const Vec2 drawn = colony->ScreenCenter(probe);
    EXPECT_NEAR(drawn.x, from.x, 1);
    EXPECT_NEAR(drawn.y, to.y, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, MapDrag, ::testing::ValuesIn(kDrags));

class TouchMoveTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        map = &scene.world().CreateChild("Map");
        tm = &scene.AddBehaviour<TouchMoveScript>(*map);
        tm->quad1 = &scene.world().CreateChild("Quad1");
        tm->quad2 = &scene.world().CreateChild("Quad2");
    }
    Node* map = nullptr;
    TouchMoveScript* tm = nullptr;
};

// The zoom rises along a circle of radius 1.5: at a distance d from the start it is sqrt(2 * 1.5 *
// d - d * d), about 0.145 for the first d of 0.007. It counts as complete close to the top, from
// 95% of 1.5.
TEST_F(TouchMoveTest, OpeningZoomFollowsAQuarterCircle) {
    tm->Update();
    EXPECT_NEAR(tm->zoomValue, std::sqrt(2 * 1.5f * 0.007f - 0.007f * 0.007f), 1e-6);  // much smaller than 1
    EXPECT_EQ(map->localScale.x, tm->zoomValue);
    EXPECT_EQ(map->localScale.z, 0);
    int frames = 1;
    while (!tm->startCompleted && frames < 1000) {
        tm->Update();
        ++frames;
    }
    EXPECT_GE(tm->zoomValue, 0.95f * 1.5f);
    EXPECT_LT(frames, 1000);
}

TEST_F(TouchMoveTest, PinchBeyondTheLimitsStaysAtTwoOrAHalf) {
    // Skips the opening zoom, which would otherwise set zoomValue itself.
    tm->startCompleted = true;
    tm->PointerDown();
    tm->zoomValue = 1.9f;
    Fingers({{100, 500}, {300, 500}}, {{-100, 0}, {400, 0}});  // 500 pixels wider
    tm->Update();
    EXPECT_EQ(tm->zoomValue, 2);
    // The quads scale with the clamped zoom: at 2 the first is 27.676 + 2.838 = 30.514 wide.
    EXPECT_FLOAT_EQ(tm->quad1->localScale.x, 27.676f - 5.676f * (1.5f - 2));
    EXPECT_FLOAT_EQ(tm->quad2->localScale.y, 13.838f - 2.838f * (1.5f - 2));
    tm->zoomValue = 0.6f;
    Fingers({{100, 500}, {900, 500}}, {{300, 0}, {-300, 0}});  // 600 pixels closer
    tm->Update();
    EXPECT_EQ(tm->zoomValue, 0.5f);
    EXPECT_EQ(map->localScale.y, 0.5f);
}

TEST_F(TouchMoveTest, PansOnlyWhileTheFingerIsDownOnTheMap) {
    tm->startCompleted = true;
    Fingers({{500, 500}}, {{30, 60}});
    tm->Update();
    EXPECT_EQ(map->LocalPosition().x, 0);
    tm->PointerDown();
    Fingers({{500, 500}}, {{30, 60}});
    tm->Update();
    // Here the map moves with the finger: 30 pixels times a frame of 1/30 s, divided by 5, is 0.2
    // units.
    EXPECT_FLOAT_EQ(map->LocalPosition().x, 30 * (1.f / 30) / 5);
    EXPECT_FLOAT_EQ(map->LocalPosition().y, 60 * (1.f / 30) / 5);
    tm->PointerUp();
    EXPECT_FALSE(TouchMoveScript::isDown);
}

TEST_F(CameraTest, DecorationsScrollTurnAndCentre) {
    Node& sky = Box(scene.world(), "Sky", {0, 0}, {10, 10});
    auto& parallax = scene.AddBehaviour<QuadParallaxScript>(sky);
    for (int i = 0; i < 30; ++i) {
        Step();
        parallax.Update();
    }
    EXPECT_NEAR(sky.image->uvOffset.x, 30 * (1.f / 30) / 80 / 2, 1e-6);  // one second at parallax 2

    Node& gear = scene.world().CreateChild("Gear");
    auto& rotate = scene.AddBehaviour<RotateScript>(gear);
    rotate.speed = 90 / engine::Time::fixedDeltaTime;  // 90 degrees a step
    rotate.FixedUpdate();
    EXPECT_NEAR(gear.localRotation.m[1][0], 1, 1e-6);  // x turned onto y
    rotate.axis = 1;
    // Clears the first turn, so the check below sees the second one alone.
    gear.localRotation = {};
    rotate.FixedUpdate();
    EXPECT_NEAR(gear.localRotation.m[2][2], 0, 1e-5);  // tipped out of the screen's plane

    Node& logo = scene.canvas().CreateChild("Logo");
    logo.anchoredPosition = {40, 50};
    logo.z = 3;
    scene.AddBehaviour<CenterScript>(logo).Start();
    EXPECT_EQ(logo.LocalPosition(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
