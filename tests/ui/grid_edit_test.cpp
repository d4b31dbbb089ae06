// Grid editing on the colony scene: placing a new building and moving one, through taps on the
// map's slot buttons and on their yes buttons, with the HUD and the map showing the mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input.h"
#include "rules/building_data.h"
#include "rules/core.h"
#include "rules/resources.h"
#include "support/recording_ports.h"
#include "ui/colony_fixture.h"
#include "ui/icon_sprites.h"
#include "ui/menu_script_detail.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;
using Mode = Enums::GridMode;
using Menu = Enums::Menu;

namespace {

// The starting colony (a server on 230, 400 concrete on 232, 600 tools on 233) on the scene with
// its map; the loop held, so that no step moves what the test sets. What the colony tells the map
// and the sounds it plays are written down.
class GridEdit : public ColonySceneTest {
protected:
    // The recorders come last because they are built on the colony that Start() brings up.
    void SetUp() override {
        ColonySceneTest::SetUp();
        Start();
        // One test sets this back to true for a single frame, because the back key needs the
        // running game.
        Game().IsStarted = false;
        map.emplace(TheColony());
        sound.emplace(TheColony());
    }
    // Releases the recorders in the reverse order of their making and before the base class takes
    // down the scene, since both were built on its colony.
    void TearDown() override {
        sound.reset();
        map.reset();
        ColonySceneTest::TearDown();
    }

    // Finds the lowest slot whose terrain cell holds the value, or -1 when there is none. Callers
    // hand the result straight to TapSlot(), which indexes the buttons without a check, so the
    // value must occur on the map.
    static int FirstCell(int value) {
        for (int i = 0; i < Core::GridTotal; ++i)
            if (Core::Cell(i) == value) return i;
        return -1;
    }
    // Pans the camera until the slot sits in the map's free band above the menu panels, then taps
    // its button.
    void TapSlot(int slot) {
        engine::Node& button = View().BuildingButtons[slot]->node();
        engine::Camera& camera = colony->camera();
        // In screen pixels: 540 is the middle of a screen 1080 wide, and 1350 a height on one of
        // 1920.
        const engine::Vec2 target{540, 1350};
        // Each pass measures the slot afresh after UpdateView(), so the second takes out any
        // offset that the first pan left.
        for (int pass = 0; pass < 2; ++pass) {
            colony->UpdateView();
            const engine::Vec2 at = colony->ScreenCenter(button);
            // The camera sees twice its orthographic size over 1920 pixels of height. With a size
            // of 9.6 one pixel is 0.01 units, so a slot 100 pixels right of the target moves the
            // camera one unit to the right.
            const float unitsPerPixel = 2 * camera.orthographicSize / 1920.0f;
            camera.position.x += (at.x - target.x) * unitsPerPixel;
            camera.position.y += (at.y - target.y) * unitsPerPixel;
        }
        TapNode("SlotButton" + std::to_string(slot));
    }
    // Does not pan, so a TapSlot() on the same slot has to come first, both to bring up the button
    // and to put it on a free part of the screen.
    void TapYes(int slot) { TapNode("SlotButton" + std::to_string(slot) + "/BtnYes"); }
    std::set<int> Marks() {
        return SlotsWhere([this](int i) { return View().BuildingViews[i]->imgMark->activeSelf(); });
    }
    std::set<int> YesNo() {
        return SlotsWhere([this](int i) { return View().YesNoShown(i); });
    }
    // The slots showing the faint picture of the building being placed, drawn this frame.
    std::set<int> Previews() {
        // The picture's shown flag belongs to the drawn view, so the view is brought up to date
        // before it is read.
        colony->UpdateView();
        return SlotsWhere([this](int i) {
            // A slot without a preview node counts as showing none. Otherwise the node and its
            // parents must be active and the drawn view must show it.
            const engine::Node* preview = View().BuildingViews[i]->node().Find("imgPreview");
            return preview && preview->activeInHierarchy() && preview->view.shown;
        });
    }
    engine::Node& Preview(int slot) { return Node("Slot" + std::to_string(slot) + "/imgPreview"); }
    // Gives an empty string for a node without an image or sprite, so that a missing picture fails
    // the comparison of paths instead of ending the run.
    static std::string PathOf(const engine::Node& n) {
        return n.image && n.image->sprite ? n.image->sprite->path : "";
    }
    // Goes from the building type to its sprite index and on to the sprite's path. The type is
    // used without a null check, so the id must be a known one.
    static std::string BuildingPicture(const std::string& id) {
        const engine::Sprite* sprite = IconSprites::GetBuildingSprite(BuildingDatas::Get(id)->SpriteIndex);
        return sprite ? sprite->path : "";
    }
    std::set<int> Selected() {
        return SlotsWhere([this](int i) { return View().BuildingViews[i]->imgSelected->activeSelf(); });
    }
    // Walks the whole grid, so comparing the result with a set such as {1} also proves that no
    // other slot passes the test.
    std::set<int> SlotsWhere(const std::function<bool(int)>& test) {
        std::set<int> slots;
        for (int i = 0; i < Core::GridTotal; ++i)
            if (test(i)) slots.insert(i);
        return slots;
    }
    // Searches everything recorded since SetUp(). An entry is the call's name and its slot, as in
    // "image@51", and its place in the order does not matter.
    bool MapDid(const std::string& call) const {
        return std::find(map->calls.begin(), map->calls.end(), call) != map->calls.end();
    }
    // Whether every HUD menu button but construction is shown (or, with false, hidden).
    bool MenuButtonsShown(bool shown = true) {
        for (const engine::Node* b : colony->hud().menuButtons)
            if (b->activeSelf() != shown) return false;
        return true;
    }
    std::string ConstructionButtonSprite() {
        const engine::Node* b = colony->hud().btnMenuConstruction;
        return b && b->image && b->image->sprite ? b->image->sprite->path : "";
    }

    // Optional, because the recorders need a colony and none exists yet when the fixture itself is
    // constructed.
    std::optional<RecordingMapView> map;
    std::optional<RecordingSound> sound;
};

}  // namespace

TEST_F(GridEdit, ChoosingATypeTurnsTheHudIntoPlacingAndItsButtonCancels) {
    Data().Xp.Level = 4;
    // The help button is brought up first, so that the later check finds it hidden by the placing
    // and not merely never shown.
    colony->hud().ShowResourceHelp(R::Tools);
    // MenuButtonsShown() is true for an empty list whatever it is asked, so the list must have
    // buttons for the checks below to mean anything.
    ASSERT_FALSE(colony->hud().menuButtons.empty());
    ASSERT_TRUE(MenuButtonsShown());
    EXPECT_EQ(ConstructionButtonSprite(), "Sprites/buttons/btn_nav_build");

    View().ConstructionMenuItemClicked("IRONMINER");
    EXPECT_EQ(View().currentGridMode, Mode::CONSTRUCTION);
    EXPECT_EQ(View().currentBuildingID, "IRONMINER");
    EXPECT_FALSE(Marks().empty());
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
    // Asks that every button is hidden. Negating MenuButtonsShown() would already pass with a
    // single one hidden.
    EXPECT_TRUE(MenuButtonsShown(false));
    EXPECT_EQ(ConstructionButtonSprite(), "Sprites/buttons/btn_nav_close");
    EXPECT_FALSE(colony->hud().btnHelp->activeSelf()) << "the help goes with the menus";

    // The construction button, now a close button, ends the placing.
    TapNode("btnMenuConstruction");
    EXPECT_EQ(View().currentGridMode, Mode::NONE);
    EXPECT_TRUE(View().currentBuildingID.empty());
    EXPECT_TRUE(Marks().empty());
    EXPECT_TRUE(MenuButtonsShown());
    EXPECT_EQ(ConstructionButtonSprite(), "Sprites/buttons/btn_nav_build");
    EXPECT_FALSE(colony->hud().btnHelp->activeSelf()) << "the help stays hidden";
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None) << "the tap opened no menu";
}

TEST_F(GridEdit, ATapChoosesOnlyAnEmptySlotThatTheTerrainAllows) {
    View().ConstructionMenuItemClicked("SOLARARRAY");
    // Slot 230 holds the server, and the next tap goes to a terrain cell of value 0. Neither may
    // bring up the yes and no buttons or become the chosen slot, so the index stays at -1.
    TapSlot(230);
    TapSlot(FirstCell(0));
    EXPECT_TRUE(YesNo().empty());
    EXPECT_EQ(View().currentBuildingIndex, -1);
    TapSlot(0);
    EXPECT_EQ(YesNo(), std::set<int>{0});
    TapSlot(1);
    // Choosing a second slot moves the buttons along: the pair on slot 0 is gone.
    EXPECT_EQ(YesNo(), std::set<int>{1});
    EXPECT_EQ(View().currentBuildingIndex, 1);
}

TEST_F(GridEdit, TheYesButtonPlacesTheBuildingAndTakesTheCostsEvenIntoDebt) {
    SaveData& data = Data();
    data.credit = 100;
    // Set to a real item beforehand, so that the reset to -1 after the building is placed can be
    // seen.
    data.buildMenuFlashItem = 2;
    View().ConstructionMenuItemClicked("SOLARARRAY");  // 25 tools, 75 concrete, 300 credits
    TapSlot(1);
    TapYes(1);
    const Building& site = data.Buildings[1];
    EXPECT_EQ(site.ID, "SOLARARRAY");
    EXPECT_EQ(site.State, S::CONSTRUCTING);
    EXPECT_EQ(site.TimeRemain, 20);
    // 100 credits less the price of 300. Missing credits do not stop the building; the tools and
    // concrete come out of their storages, 600 - 25 = 575 and 400 - 75 = 325.
    EXPECT_EQ(data.credit, -200.0f);
    EXPECT_EQ(data.Buildings[233].Stored, 575.0f);
    EXPECT_EQ(data.Buildings[232].Stored, 325.0f);
    // The colony's total has to follow the storage at once, as the held loop runs no step that
    // would add it up again.
    EXPECT_EQ(TheColony().resources.Get(R::Tools).Stored, 575.0f);
    EXPECT_EQ(data.buildMenuFlashItem, -1);
    EXPECT_TRUE(MapDid("image@1"));
    // The whole list is compared, so choosing the type and the slot may not send the recorder a
    // sound of their own.
    EXPECT_EQ(sound->played, std::vector<std::string>{"sfx_industrial"});
    EXPECT_EQ(View().currentGridMode, Mode::NONE);
    EXPECT_TRUE(View().currentBuildingID.empty());
    EXPECT_TRUE(Marks().empty());
    EXPECT_TRUE(YesNo().empty());
    EXPECT_TRUE(MenuButtonsShown());
}

TEST_F(GridEdit, MovingKeepsTheWholeBuilding) {
    // Each field gets a value that can be recognised on the other slot, so one that the move drops
    // or resets shows up below.
    Building& greenhouse = Place(TheColony(), 50, "GREENHOUSE", S::PAUSED);
    greenhouse.Alert = Alert{A::STORAGES_EMPTY, R::Water, 0, "GREENHOUSE", 2};
    greenhouse.Count = 2;
    greenhouse.WorkerBusy = 4;
    greenhouse.Maintenance = 70;

    View().MoveBuildingUI(50, "GREENHOUSE");
    EXPECT_TRUE(Marks().count(51)) << "the empty places it may go are marked";
    TapSlot(230);
    TapSlot(FirstCell(0));
    EXPECT_EQ(View().currentGridMode, Mode::MOVE) << "taps on slots that cannot take it are ignored";
    EXPECT_EQ(View().currentBuildingIndex, 50);

    // Unlike placing, a move has no yes button: the tap on a slot that can take the building
    // carries it out.
    TapSlot(51);
    const Building& moved = Data().Buildings[51];
    EXPECT_EQ(moved.ID, "GREENHOUSE");
    // The index belongs to the slot and not to the building. It becomes 51 here, and the emptied
    // slot keeps its own 50.
    EXPECT_EQ(moved.Index, 51);
    EXPECT_EQ(moved.State, S::PAUSED);
    EXPECT_EQ(moved.Alert.Type, A::STORAGES_EMPTY);
    EXPECT_EQ(moved.Alert.ResourceType, R::Water);
    EXPECT_EQ(moved.Count, 2);
    EXPECT_EQ(moved.WorkerBusy, 4.0f);
    EXPECT_EQ(moved.Maintenance, 70.0f);
    EXPECT_TRUE(Data().Buildings[50].ID.empty());
    EXPECT_EQ(Data().Buildings[50].Index, 50);
    EXPECT_TRUE(MapDid("image@51"));
    EXPECT_TRUE(MapDid("demolish@50"));
    EXPECT_EQ(View().currentGridMode, Mode::NONE);
    EXPECT_EQ(View().currentBuildingIndex, -1);
    EXPECT_TRUE(Marks().empty());
    EXPECT_TRUE(MenuButtonsShown());
}

TEST_F(GridEdit, OutsideGridEditingATapSelectsOrCloses) {
    MenuScriptDetail& detail = *colony->detailMenu();
    TapSlot(230);
    EXPECT_EQ(View().currentBuildingIndex, 230);
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::Detail);
    // Compares addresses: the menu works on the building inside the save data, not on a copy.
    EXPECT_EQ(detail.currentBuilding(), &Data().Buildings[230]);
    EXPECT_EQ(Selected(), std::set<int>{230});

    TapSlot(232);  // the detail menu is open: it shows the other building
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::Detail);
    EXPECT_EQ(detail.currentBuilding(), &Data().Buildings[232]);
    EXPECT_EQ(Selected(), std::set<int>{232});

    TapSlot(232);  // the same building again closes it
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(View().currentBuildingIndex, -1);
    TapSlot(0);  // an empty slot opens nothing
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
    EXPECT_TRUE(Selected().empty());
}

TEST_F(GridEdit, TheChosenPlaceShowsTheBuildingFaintlyAndTheYesButtonReplacesItWithTheSite) {
    ASSERT_EQ(Script("choose SOLARARRAY\n"), 0) << err.str();
    EXPECT_TRUE(Previews().empty()) << "no place is chosen yet";
    TapSlot(0);
    EXPECT_EQ(Previews(), std::set<int>{0});
    const engine::Node& preview = Preview(0);
    EXPECT_EQ(PathOf(preview), BuildingPicture("SOLARARRAY"));
    ASSERT_TRUE(preview.image.has_value());
    EXPECT_GT(preview.image->color.a, 0.3f);
    EXPECT_LT(preview.image->color.a, 0.7f) << "faint";
    EXPECT_TRUE(Data().Buildings[0].ID.empty()) << "a preview places nothing";

    // Another place takes it along; a slot that cannot take the building leaves none.
    TapSlot(1);
    EXPECT_EQ(Previews(), std::set<int>{1});
    // An occupied slot clears the earlier choice as well, so slot 1 has to be chosen again before
    // its yes button can be tapped.
    TapSlot(230);
    EXPECT_TRUE(Previews().empty());
    TapSlot(1);
    EXPECT_EQ(Previews(), std::set<int>{1});

    // The preview takes no taps: the yes button over it builds.
    TapYes(1);
    EXPECT_EQ(Data().Buildings[1].ID, "SOLARARRAY");
    EXPECT_TRUE(Previews().empty());
    const engine::Sprite* site = IconSprites::GetBuildingSprite(IconSprites::ConstructionSite);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(PathOf(*View().BuildingViews[1]->img), site->path);
}

TEST_F(GridEdit, ThePreviewGoesWhenThePlacingEndsWithoutBuilding) {
    // The cases run one after another on the same scene, so each must be out of grid editing
    // before the next one chooses a type.
    const struct {
        const char* how;
        std::function<void()> end;
        bool placing;  // still placing afterwards
    } ends[] = {
        {"the no button", [this] { TapNode("SlotButton1/BtnNo"); }, true},
        {"the construction button", [this] { TapNode("btnMenuConstruction"); }, false},
        // The back key's menu ends the placing instead of opening.
        {"the back key",
         [this] {
             // The loop runs for just the one frame that handles the queued key, then it is held
             // again.
             Game().IsStarted = true;
             engine::Input::QueueBack();
             Frames(1);
             Game().IsStarted = false;
         },
         false},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.how);
        ASSERT_EQ(Script("choose SOLARARRAY\n"), 0) << err.str();
        TapSlot(1);
        ASSERT_EQ(Previews(), std::set<int>{1});
        e.end();
        EXPECT_TRUE(Previews().empty());
        EXPECT_TRUE(YesNo().empty());
        EXPECT_EQ(View().currentGridMode, e.placing ? Mode::CONSTRUCTION : Mode::NONE);
        EXPECT_TRUE(Data().Buildings[1].ID.empty());
        // The no button only gives up the slot, so this case ends the placing itself through the
        // construction button.
        if (e.placing) {
            // The placing goes on: the next chosen place shows it again.
            TapSlot(0);
            EXPECT_EQ(Previews(), std::set<int>{0});
            TapNode("btnMenuConstruction");
            EXPECT_TRUE(Previews().empty());
        }
    }
}
