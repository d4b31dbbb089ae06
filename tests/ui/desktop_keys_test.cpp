// The desktop's keys on the colony screen, pressed through the engine's input: 1 to 7 open the
// HUD's menus as their buttons do (and are blocked where a tap is), the arrows and W A S D pan,
// + and - zoom within the range, Space pauses and resumes.

#include <gtest/gtest.h>

#include "engine/time.h"
#include "ui/colony_fixture.h"

namespace {

using engine::Key;
using M = Enums::Menu;

class DesktopKeysTest : public ColonySceneTest {
protected:
    // The colony started, its opening zoom over and its opening message dismissed.
    void SetUp() override {
        ColonySceneTest::SetUp();
        Start();
        ASSERT_EQ(Script("wait 6\ncontinue\n"), 0) << err.str();
    }
    M Menu() { return colony->menus().CurrentMenu(); }
    engine::Vec3 Camera() { return colony->camera().position; }
    void Hold(Key key, int frames) {
        engine::Input::QueueKey(key, true);
        Frames(frames);
        engine::Input::QueueKey(key, false);
        Frames(1);
    }
};

TEST_F(DesktopKeysTest, OneToSevenOpenTheHudMenusFromLeftToRight) {
    const M menus[] = {M::Experience, M::Objectives, M::Alerts, M::Construction, M::LifeSupport, M::Resources, M::Settings};
    for (int n = 0; n < 7; ++n) {
        const std::string key = std::to_string(n + 1);
        ASSERT_EQ(Script("key " + key + "\n"), 0) << err.str();
        EXPECT_EQ(Menu(), menus[n]) << "key " << key;
        ASSERT_EQ(Script("key " + key + "\n"), 0) << err.str();
        EXPECT_EQ(Menu(), M::None) << "key " << key << " again closes, as its button does";
    }
}

TEST_F(DesktopKeysTest, WhilePlacingABuildingTheKeysDoWhatTapsDo) {
    ASSERT_EQ(Script("open Construction\nchoose SOLARARRAY\n"), 0) << err.str();
    ASSERT_FALSE(View().currentBuildingID.empty());
    // The other menu buttons are hidden while placing: no tap reaches them, nor does the key.
    EXPECT_NE(Script("tap btnMenuExperience\n"), 0);
    ASSERT_EQ(Script("key 1\n"), 0) << err.str();
    EXPECT_EQ(Menu(), M::None);
    EXPECT_FALSE(View().currentBuildingID.empty()) << "still placing";
    // The construction button ends the placing.
    ASSERT_EQ(Script("key 4\n"), 0) << err.str();
    EXPECT_TRUE(View().currentBuildingID.empty());
    EXPECT_EQ(Menu(), M::None);
}

TEST_F(DesktopKeysTest, ArrowsAndWasdPanTheMapWithinItsLimits) {
    const struct {
        Key key;
        float dx, dy;
    } keys[] = {{Key::Right, 1, 0}, {Key::Left, -1, 0}, {Key::Up, 0, 1}, {Key::Down, 0, -1},
                {Key::D, 1, 0},     {Key::A, -1, 0},    {Key::W, 0, 1},  {Key::S, 0, -1}};
    for (const auto& k : keys) {
        const engine::Vec3 before = Camera();
        Hold(k.key, 5);
        const engine::Vec3 after = Camera();
        EXPECT_EQ((after.x > before.x) - (after.x < before.x), static_cast<int>(k.dx)) << engine::KeyName(k.key);
        EXPECT_EQ((after.y > before.y) - (after.y < before.y), static_cast<int>(k.dy)) << engine::KeyName(k.key);
    }
    PanZoomManager& pan = *colony->panZoom();
    Hold(Key::Right, 600);
    Hold(Key::Up, 600);
    EXPECT_LT(Camera().x, pan.limitX);
    EXPECT_GT(Camera().x, pan.limitX / 2);
    EXPECT_LT(Camera().y, pan.limitY);

    // Under a menu that holds the map still, the keys leave it too, as a drag does.
    ASSERT_EQ(Script("open Construction\n"), 0) << err.str();
    const engine::Vec3 held = Camera();
    Hold(Key::Left, 5);
    EXPECT_EQ(Camera(), held);
}

TEST_F(DesktopKeysTest, PlusAndMinusZoomWithinTheRange) {
    const PanZoomManager& pan = *colony->panZoom();
    const float start = colony->camera().orthographicSize;
    ASSERT_EQ(Script("key Minus\nkey Minus\n"), 0) << err.str();
    EXPECT_EQ(colony->camera().orthographicSize, start + 2 * pan.wheelZoom) << "wider by a wheel step a press";
    ASSERT_EQ(Script("key Plus\n"), 0) << err.str();
    EXPECT_EQ(colony->camera().orthographicSize, start + pan.wheelZoom) << "closer";
    const auto presses = [](const char* key) {
        std::string lines;
        for (int i = 0; i < 30; ++i) lines += std::string("key ") + key + "\n";
        return lines;
    };
    ASSERT_EQ(Script(presses("Minus")), 0) << err.str();
    EXPECT_EQ(colony->camera().orthographicSize, pan.zoomOutMax);
    ASSERT_EQ(Script(presses("Plus")), 0) << err.str();
    EXPECT_EQ(colony->camera().orthographicSize, pan.zoomOutMin);
}

TEST_F(DesktopKeysTest, SpacePausesAndResumesAtTheSpeedPlayed) {
    ASSERT_EQ(Script("tap btnSpeed2\nkey Space\n"), 0) << err.str();
    EXPECT_EQ(View().Speed(), 0);
    const float played = TheColony().sceneTime.totalSeconds();
    ASSERT_EQ(Script("wait 3\n"), 0) << err.str();
    EXPECT_EQ(TheColony().sceneTime.totalSeconds(), played);
    ASSERT_EQ(Script("key Space\nwait 3\n"), 0) << err.str();
    EXPECT_EQ(View().Speed(), 2);
    EXPECT_GE(TheColony().sceneTime.totalSeconds(), played + 5) << "three seconds at x2";
}

}  // namespace
