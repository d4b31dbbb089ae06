// Taps on the map, swept over the screen through the real input path: a tap anywhere on a slot's
// diamond, or on the picture of the building standing on a slot, reaches that slot, the building
// drawn in front first; the HUD over the map keeps its taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "rules/core.h"
#include "sim/actions.h"
#include "ui/colony_fixture.h"

using S = Enums::BuildingState;
using Mode = Enums::GridMode;
using Menu = Enums::Menu;

namespace {

constexpr float kScreenWidth = 1080, kScreenHeight = 1920;

class MapTaps : public ColonySceneTest {
protected:
    void SetUp() override {
        ColonySceneTest::SetUp();
        Start(true, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
        Game().IsStarted = false;  // no step moves what the test sets
        // The opening zoom ends, so the map stays where the sweep finds it.
        auto* zoom = colony->FindBehaviour<PanZoomManager>();
        ASSERT_NE(zoom, nullptr);
        for (int frames = 0; zoom->gameStart && frames < 300; ++frames) Frames(1);
        ASSERT_FALSE(zoom->gameStart);
    }

    // A finished building on a slot, drawn as the colony's slot event draws it.
    void Put(int slot, const std::string& id) {
        Building& b = Data().Buildings[slot];
        b.ID = id;
        b.State = S::STARTED;
        b.LoadData();
        colony->SlotChanged(slot);
    }

    // A grid of screen points (origin bottom left) that lines up with no tile edge.
    static std::vector<engine::Vec2> Sweep(int columns, int rows) {
        std::vector<engine::Vec2> points;
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
                points.push_back({(static_cast<float>(i) + 0.37f) * kScreenWidth / static_cast<float>(columns),
                                  (static_cast<float>(j) + 0.61f) * kScreenHeight / static_cast<float>(rows)});
        return points;
    }

    // The point in a node's own space (origin at its pivot, y up).
    static engine::Vec2 Local(const engine::Node& node, engine::Vec2 tap) {
        const auto inverse = node.view.toScreen.Inverse();
        return inverse ? inverse->Apply({tap.x, kScreenHeight - tap.y}) : engine::Vec2{1e9f, 1e9f};
    }

    // The slot whose diamond holds a point, by the map's grid arithmetic; -1 off the grid or within
    // a hair of a tile's edge.
    int DiamondAt(engine::Vec2 tap) {
        const engine::Vec2 p = Local(*View().buttonContainer, tap);
        const float across = p.x / GameView::SlotStepX;                   // column - row
        const float down = Core::gridXCount - p.y / GameView::SlotStepY;  // row + column
        const float row = (down - across) / 2, column = (down + across) / 2;
        const float r = std::round(row), c = std::round(column);
        if (std::fabs(row - r) > 0.48f || std::fabs(column - c) > 0.48f) return -1;
        if (r < 0 || c < 0 || r >= Core::gridYCount || c >= Core::gridXCount) return -1;
        return static_cast<int>(r) * Core::gridXCount + static_cast<int>(c);
    }

    // The building whose drawn picture is opaque at a point, the last drawn first; -1 for none.
    int PictureAt(engine::Vec2 tap) {
        for (int n = Core::GridTotal - 1; n >= 0; --n) {
            if (Data().Buildings[n].ID.empty()) continue;
            const engine::Node& img = *View().BuildingViews[n]->img;
            const engine::Rect r = img.LocalRect();
            const engine::Vec2 p = Local(img, tap);
            if (!r.Contains(p) || !img.image || !img.image->sprite) continue;
            if (img.image->sprite->AlphaAt({(p.x - r.x) / r.w, (p.y - r.y) / r.h}) >= 0.5f) return n;
        }
        return -1;
    }

    // The slot a tap there is for: the building in front, else the diamond's slot.
    int SlotAt(engine::Vec2 tap) {
        const int building = PictureAt(tap);
        return building >= 0 ? building : DiamondAt(tap);
    }

    // Whether the topmost thing under the point is on the canvas (the HUD or a menu).
    bool OverCanvas(engine::Vec2 tap) {
        colony->UpdateView();
        const auto hits = colony->RaycastAll(tap);
        return !hits.empty() && hits.front()->IsInside(colony->canvas());
    }

    std::set<int> SlotsWhere(const std::function<bool(int)>& test) {
        std::set<int> slots;
        for (int i = 0; i < Core::GridTotal; ++i)
            if (test(i)) slots.insert(i);
        return slots;
    }
    std::set<int> YesNo() {
        return SlotsWhere([this](int i) { return View().YesNoShown(i); });
    }
    std::set<int> Selected() {
        return SlotsWhere([this](int i) { return View().BuildingViews[i]->imgSelected->activeSelf(); });
    }
    std::string Where(engine::Vec2 tap, int slot) {
        std::ostringstream s;
        s << "(" << tap.x << ", " << tap.y << ") for slot " << slot;
        colony->UpdateView();
        for (const engine::Node* hit : colony->RaycastAll(tap)) s << " | " << hit->Path();
        return s.str();
    }
};

// Buildings of many heights for a block of the map in view.
const char* const kBlock[] = {"SOLARARRAY", "SERVER", "WORKERHAB", "POWERPLANT", "BATTERY", "MEDICALCLINIC",
                              "FOODSTORAGE", "TECHNOLOGYINSTITUTE", "QUANTUMSERVER", "MAINTENANCECENTER"};

}  // namespace

TEST_F(MapTaps, DuringPlacementEveryTapOnLandChoosesTheSlotUnderIt) {
    Put(253, "POWERPLANT");
    Put(275, "QUANTUMSERVER");
    ASSERT_EQ(Script("choose SOLARARRAY\n"), 0) << err.str();
    ASSERT_EQ(View().currentGridMode, Mode::CONSTRUCTION);

    int swept = 0, chosen = 0;
    std::vector<std::string> wrong;
    for (const engine::Vec2 tap : Sweep(12, 20)) {
        if (OverCanvas(tap)) continue;
        const int slot = SlotAt(tap);
        if (slot < 0) continue;
        ++swept;
        Tap(tap);
        const bool takes = Actions::SlotTakes(TheColony(), slot, "SOLARARRAY");
        const std::set<int> expected = takes ? std::set<int>{slot} : std::set<int>{};
        if (YesNo() != expected || (takes && View().currentBuildingIndex != slot)) {
            wrong.push_back(Where(tap, slot) + (takes ? ": not chosen" : ": another slot chosen"));
        }
        if (takes) {
            ++chosen;
            View().HideYesNoButtons(slot);
        }
    }
    EXPECT_GT(chosen, 80) << "the sweep covers the free land in view";
    EXPECT_GT(swept, chosen) << "and slots that cannot take the building";
    std::string lost;
    for (const auto& w : wrong) lost += w + "\n";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << swept << " taps went wrong:\n" << lost;
}

TEST_F(MapTaps, OutsideGridEditingEveryTapSelectsTheBuildingInFront) {
    for (int row = 8; row <= 14; ++row)
        for (int column = 8; column <= 14; ++column) {
            const int slot = row * Core::gridXCount + column;
            if (Data().Buildings[slot].ID.empty()) Put(slot, kBlock[(row + column) % std::size(kBlock)]);
        }

    int swept = 0, roofs = 0;
    std::vector<std::string> wrong;
    for (const engine::Vec2 tap : Sweep(24, 40)) {
        colony->menus().CloseMenu();
        if (OverCanvas(tap)) continue;
        const int slot = SlotAt(tap);
        if (slot < 0 || Data().Buildings[slot].ID.empty()) continue;
        ++swept;
        if (DiamondAt(tap) != slot) ++roofs;
        Tap(tap);
        if (colony->menus().CurrentMenu() != Menu::Detail || View().currentBuildingIndex != slot ||
            Selected() != std::set<int>{slot}) {
            wrong.push_back(Where(tap, slot) + ": selected " + std::to_string(View().currentBuildingIndex));
        }
    }
    EXPECT_GT(swept, 150);
    EXPECT_GT(roofs, 40) << "many taps land on pictures standing over the diamonds behind them";
    std::string lost;
    for (const auto& w : wrong) lost += w + "\n";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << swept << " taps went wrong:\n" << lost;
}

TEST_F(MapTaps, ATapHighOnATallBuildingReachesItsSlotNotTheOneBehind) {
    const int tower = 276, behind = 253;  // 253 stands right behind 276, a row and a column up
    const int plant = behind + Core::gridXCount;  // in front of 253, to the lower left
    Put(tower, "WORKERHAB");
    Put(plant, "POWERPLANT");
    colony->UpdateView();
    // Straight above the tower's diamond, over the lower corner of the diamond behind it.
    const engine::Vec2 centre = colony->ScreenCenter(View().BuildingButtons[tower]->node());
    const engine::Vec2 behindCentre = colony->ScreenCenter(View().BuildingButtons[behind]->node());
    const engine::Vec2 roof{centre.x, centre.y + (behindCentre.y - centre.y) * 0.8f};
    ASSERT_EQ(DiamondAt(roof), behind);
    ASSERT_EQ(PictureAt(roof), tower) << "the picture stands there";
    ASSERT_FALSE(OverCanvas(roof));

    Tap(roof);
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::Detail);
    EXPECT_EQ(View().currentBuildingIndex, tower);

    // The same tap while placing is a tap on an occupied slot: nothing is chosen, not the free slot behind.
    colony->menus().CloseMenu();
    ASSERT_EQ(Script("choose SOLARARRAY\n"), 0) << err.str();
    ASSERT_TRUE(Actions::SlotTakes(TheColony(), behind, "SOLARARRAY"));
    Tap(roof);
    EXPECT_TRUE(YesNo().empty());
    // The diamond behind still takes the taps the tower leaves free.
    const engine::Vec2 free{behindCentre.x, behindCentre.y + (behindCentre.y - centre.y) * 0.3f};
    ASSERT_EQ(SlotAt(free), behind);
    Tap(free);
    EXPECT_EQ(YesNo(), std::set<int>{behind});
    // Its yes button is drawn over the roofs in front of it, and takes the taps there too: where
    // it stands over the power plant's tower it still builds.
    engine::Node& yes = Node("SlotButton" + std::to_string(behind) + "/BtnYes");
    colony->UpdateView();
    std::optional<engine::Vec2> overTower;
    const engine::Rect r = yes.LocalRect();
    for (int j = 1; j < 16 && !overTower; ++j)
        for (int i = 1; i < 16 && !overTower; ++i) {
            const engine::Vec2 p = yes.view.toScreen.Apply({r.x + r.w * i / 16, r.y + r.h * j / 16});
            const engine::Vec2 tap{p.x, kScreenHeight - p.y};
            if (PictureAt(tap) == plant) overTower = tap;
        }
    ASSERT_TRUE(overTower) << "the tower stands behind part of the yes button";
    Tap(*overTower);
    EXPECT_EQ(Data().Buildings[behind].ID, "SOLARARRAY");
    EXPECT_EQ(View().currentGridMode, Mode::NONE);
}

TEST_F(MapTaps, AHudButtonOverTheMapKeepsItsTaps) {
    engine::Node& button = Node("btnMenuConstruction");
    colony->UpdateView();
    const engine::Vec2 at = colony->ScreenCenter(button);
    const int slot = DiamondAt(at);
    ASSERT_GE(slot, 0) << "the button stands over the map";
    const auto under = [&] {
        colony->UpdateView();
        const auto hits = colony->RaycastAll(at);
        return std::any_of(hits.begin(), hits.end(), [&](const engine::Node* hit) {
            return hit->IsInside(View().BuildingButtons[slot]->node());
        });
    };
    EXPECT_TRUE(under()) << "the slot's tap area lies under the button";
    // Placing: the construction button is the cancel button.
    ASSERT_EQ(Script("choose SOLARARRAY\n"), 0) << err.str();
    Tap(at);
    EXPECT_EQ(View().currentGridMode, Mode::NONE);
    EXPECT_TRUE(YesNo().empty());
    // Outside placing it opens the construction menu, even over a building.
    Put(slot, "QUANTUMSERVER");
    EXPECT_TRUE(under());
    Tap(at);
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::Construction);
    EXPECT_TRUE(Selected().empty());
}
