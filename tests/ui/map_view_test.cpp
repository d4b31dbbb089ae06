// The colony map: its making, the drawing of a slot in each state, the highlight, the fill bar,
// the production float and the colours by fill.

#include <gtest/gtest.h>

#include "progress/objective_check.h"
#include "rules/core.h"
#include "sim/save_data.h"
#include "ui/colors.h"
#include "ui/extensions.h"
#include "ui/colony_fixture.h"
#include "ui/icon_sprites.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {

// Starts the colony scene, changes buildings in the save data or sends calls straight to a slot's
// script, then reads the result off the scene nodes: active flags, sprite paths, fill amounts and
// the animators' "Flash" integer. Data written directly reaches the picture through
// SetBuildingImage, while Game().Step() and Script() drive the drawing through the running game.
// Slots are addressed by one index that the save data, the views and the buttons share. Start()
// has to come before a slot is read. The extension and colour tests need no started scene.
class MapView : public ColonySceneTest {
protected:
    BuildingScript& Slot(int n) { return *View().BuildingViews[n]; }
    // Returns "none" for a null node, a node without an image or an image without a sprite, so a
    // failed Find() shows up as a readable mismatch instead of a crash.
    static std::string SpriteOf(const engine::Node* n) {
        return n && n->image && n->image->sprite ? n->image->sprite->path : std::string("none");
    }
    // Reads the integer that drives the pin's animation: 1 while a float or alert is showing, 0
    // when there is none. The node must have an animator.
    static int Flash(const engine::Node* n) { return n->animator->GetInteger("Flash"); }
};

TEST_F(MapView, StartUpMakesTheGroundAndEverySlotInItsPlace) {
    Start();
    EXPECT_EQ(View().groundContainer->children().size(), 144u);
    // These sizes are asserted, not just expected, because the loop below indexes both lists up to
    // 483.
    ASSERT_EQ(View().BuildingViews.size(), 484u);
    ASSERT_EQ(View().BuildingButtons.size(), 484u);
    EXPECT_EQ(View().buildingContainer->children().size(), 484u);
    EXPECT_EQ(View().buttonContainer->children().size(), 484u);

    // The places fit a diamond of 22 columns and 22 rows: with c = slot % 22 and r = slot / 22, x
    // = (c - r) * 120 and y = 1320 - (c + r) * 60. Slot 230 has c = r = 10, giving x = 0 and y =
    // 1320 - 1200 = 120; slot 21 has c = 21, r = 0, giving 2520 and 60.
    const struct {
        int slot;
        float x, y;
    } places[] = {{0, 0, 1320}, {21, 2520, 60}, {462, -2520, 60}, {483, 0, -1200}, {230, 0, 120}};
    for (const auto& p : places) {
        const engine::Vec3 view = View().BuildingViews[p.slot]->node().LocalPosition();
        const engine::Vec3 button = View().BuildingButtons[p.slot]->node().LocalPosition();
        EXPECT_FLOAT_EQ(view.x, p.x) << p.slot;
        EXPECT_FLOAT_EQ(view.y, p.y) << p.slot;
        EXPECT_FLOAT_EQ(button.x, p.x) << p.slot;
        EXPECT_FLOAT_EQ(button.y, p.y) << p.slot;
    }
    const engine::Vec3 first = View().groundContainer->children().front()->LocalPosition();
    const engine::Vec3 last = View().groundContainer->children().back()->LocalPosition();
    EXPECT_FLOAT_EQ(first.x, 0);
    // From 12 down to -10 is 22 steps of 3.625, which matches 11 rows plus 11 columns between the
    // opposite corners of a 12 by 12 ground.
    EXPECT_FLOAT_EQ(first.y, 12 * 3.625f);
    EXPECT_FLOAT_EQ(last.x, 0);
    EXPECT_FLOAT_EQ(last.y, -10 * 3.625f);
    // The cast converts to the base class pointer first, so this compares the identity of the same
    // ColonyEvents object.
    EXPECT_EQ(&TheColony().events(), static_cast<ColonyEvents*>(colony))
        << "the colony tells the scene, which draws the map";
    EXPECT_TRUE(Game().IsStarted);
}

TEST_F(MapView, TheTerrainShowsUnderTheSlots) {
    Start();
    for (int n : {0, 38, 176, 350}) {
        const int cell = Core::Cell(n);
        // Cell value 1 is the one that gets no terrain image; other values show theirs under the
        // slot.
        EXPECT_EQ(Slot(n).imgTerrain->activeSelf(), cell != 1) << n;
    }
    EXPECT_EQ(SpriteOf(Slot(38).imgTerrain), "Sprites/terrain/rock") << "row 1 is free land, 38 is rock";
}

TEST_F(MapView, ASlotIsDrawnFromItsBuilding) {
    Start();
    SaveData& data = Data();
    // 230 server, 232 concrete storage, 233 tool storage come with a new colony.
    data.Buildings[100] = Building(100);
    // The job is started on the data alone, so slot 101 relies on the redraw loop below to show
    // it.
    data.Buildings[101].StartConstruction("SOLARARRAY", data.BuildingLastCount("SOLARARRAY") + 1);
    Place(TheColony(), 102, "SOLARARRAY");
    // The alert is set on the building before the redraw, since SetBuildingImage takes the slot's
    // look from the building's state at that moment.
    Place(TheColony(), 103, "SOLARARRAY", S::PAUSED).Alert =
        ::Alert{A::STORAGES_EMPTY, R::Electricity, 0, "SOLARARRAY", 1};
    Place(TheColony(), 104, "BATTERY", S::STOPPED);
    for (int n = 100; n <= 104; ++n) View().SetBuildingImage(n);

    EXPECT_EQ(SpriteOf(Slot(100).img), "Sprites/buildings/Building_empty");
    EXPECT_FALSE(Slot(100).imgFloat->activeSelf());

    // Compares sprite pointers, so the lookup by number has to give the very sprite the slot
    // holds; the next check pins down its path.
    EXPECT_EQ(Slot(101).img->image->sprite, IconSprites::GetBuildingSprite(31));
    EXPECT_EQ(SpriteOf(Slot(101).img), "Sprites/building/building_construction");
    EXPECT_TRUE(Slot(101).imgFillBg->activeSelf());
    EXPECT_TRUE(Slot(101).imgFill->activeSelf());
    // An empty bar is still a visible one: the job has begun but no step has been counted.
    EXPECT_EQ(Slot(101).imgFill->image->fillAmount, 0.0f);

    EXPECT_EQ(SpriteOf(Slot(102).img), "Sprites/building/building_solararray");
    EXPECT_TRUE(Slot(102).imgFloat->activeSelf());
    EXPECT_EQ(Flash(Slot(102).imgFloat), 1);
    EXPECT_EQ(SpriteOf(Slot(102).imgFloat->Find("ImageIcon")), "Sprites/icon/icon_Electricity");
    EXPECT_EQ(Flash(Slot(102).imgAlert), 0) << "no alert";

    // A paused building with an empty store shows both its alert and its float.
    EXPECT_EQ(Flash(Slot(103).imgAlert), 1);
    EXPECT_EQ(SpriteOf(Slot(103).imgAlert), "Sprites/icons/icon_alert_Warning");
    EXPECT_EQ(SpriteOf(Slot(103).imgAlert->Find("ImageIcon")), "Sprites/icon/icon_Electricity");
    EXPECT_TRUE(Slot(103).imgFloat->activeSelf());

    EXPECT_EQ(SpriteOf(Slot(104).img), "Sprites/building/building_battery");
    EXPECT_EQ(Flash(Slot(104).imgAlert), 1);
    EXPECT_EQ(SpriteOf(Slot(104).imgAlert), "Sprites/icons/icon_alert_Stopped");
    EXPECT_EQ(SpriteOf(Slot(104).imgAlert->Find("ImageIcon")), "Sprites/icons/icon_Stopped");
    EXPECT_FALSE(Slot(104).imgFloat->activeSelf()) << "a stopped building shows no float";
}

TEST_F(MapView, TheBarFillsOncePerStepAndHidesWhenTheJobEnds) {
    Start();
    SaveData& data = Data();
    data.Buildings[101].StartConstruction("SOLARARRAY", data.BuildingLastCount("SOLARARRAY") + 1);
    const int total = data.Buildings[101].TimeTotal;
    // With more than two steps the first one cannot also finish the job, so a partly filled bar
    // can be observed.
    ASSERT_GT(total, 2);
    View().SetBuildingImage(101);
    Game().Step();
    EXPECT_FLOAT_EQ(Slot(101).imgFill->image->fillAmount, 1.0f / static_cast<float>(total));
    EXPECT_TRUE(Slot(101).imgFill->activeSelf());
    // Counting starts at 1 because one step has already run. For a total of 20 this adds 19, and
    // the job ends on exactly the twentieth.
    for (int i = 1; i < total; ++i) Game().Step();
    EXPECT_NE(data.Buildings[101].State, S::CONSTRUCTING);
    EXPECT_FALSE(Slot(101).imgFill->activeSelf());
    EXPECT_FALSE(Slot(101).imgFillBg->activeSelf());
    EXPECT_EQ(SpriteOf(Slot(101).img), "Sprites/building/building_solararray");
}

TEST_F(MapView, FillFloatAndDemolitionEdges) {
    Start();
    BuildingScript& s = Slot(50);
    s.SetFill(1);
    // A value between the ends moves the amount but leaves the hidden bar hidden; a later
    // SetFill(0) is what brings it back.
    s.SetFill(0.5f);
    EXPECT_EQ(s.imgFill->image->fillAmount, 0.5f);
    EXPECT_FALSE(s.imgFill->activeSelf()) << "only 0 shows the bar";
    s.SetFill(0);
    EXPECT_TRUE(s.imgFill->activeSelf());
    EXPECT_TRUE(s.imgFillBg->activeSelf());

    s.ShowImageFloat(R::None);
    EXPECT_FALSE(s.imgFloat->activeSelf()) << "nothing to show yet";
    s.ShowImageFloat(R::Water);
    // The second product is ignored while the first is held, so a repeated call cannot swap the
    // icon over a running building.
    s.ShowImageFloat(R::Iron);
    EXPECT_EQ(s.productionRes, R::Water) << "the first product stays";
    // Gives Demolish an alert to clear, so that the Flash check after it means something.
    s.SetAlert(A::LOW_MAINTENANCE, R::Maintenance);

    s.Demolish();
    EXPECT_EQ(SpriteOf(s.img), "Sprites/buildings/Building_empty");
    EXPECT_FALSE(s.imgFloat->activeSelf());
    EXPECT_FALSE(s.imgFill->activeSelf());
    EXPECT_EQ(Flash(s.imgAlert), 0);
    // Iron was refused earlier while Water was held. It is accepted here only because Demolish
    // also forgot the product.
    s.ShowImageFloat(R::Iron);
    EXPECT_EQ(SpriteOf(s.imgFloat->Find("ImageIcon")), "Sprites/icon/icon_Iron") << "a new building, a new product";
}

TEST_F(MapView, TheHighlightFollowsOneSlot) {
    Start();
    View().SetBuildingImageSelected(232);
    View().SetBuildingImageSelected(230);
    // Checks all 484 slots, so a highlight left behind on 232 would be caught. ASSERT stops at the
    // first wrong slot rather than reporting hundreds.
    for (int n = 0; n < 484; ++n) ASSERT_EQ(Slot(n).imgSelected->activeSelf(), n == 230) << n;
    // An index of -1 selects nothing and clears the previous highlight.
    View().SetBuildingImageSelected(-1);
    for (int n = 0; n < 484; ++n) ASSERT_FALSE(Slot(n).imgSelected->activeSelf()) << n;
}

TEST_F(MapView, ExtensionsFindPartsOfDescendantsByName) {
    engine::Node root("Root");
    engine::Node& panel = root.CreateChild("Panel");
    panel.CreateChild("txtTitle").text.emplace();
    panel.CreateChild("btnGo").button.emplace();
    engine::Node& image = panel.CreateChild("imgIcon");
    image.image.emplace();
    // The icon is a grandchild of root, so the search has to go below the direct children.
    // Comparing addresses shows that the component itself is returned, not a copy.
    EXPECT_EQ(Extensions::Child_Image(root, "imgIcon"), &*image.image);
    EXPECT_NE(Extensions::Child_Text(root, "txtTitle"), nullptr);
    EXPECT_NE(Extensions::Child_Button(root, "btnGo"), nullptr);
    // The name exists but its node carries no image, so finding the name is not enough: the result
    // is null, as for an unknown name.
    EXPECT_EQ(Extensions::Child_Image(root, "txtTitle"), nullptr) << "a text is no image";
    EXPECT_EQ(Extensions::Child_Text(root, "nothing"), nullptr);
    engine::Node& button = *panel.Find("btnGo");
    // The path is given without its "Sprites/" prefix or an image set up here; SpriteOf would give
    // "none" if the call left the node without one.
    Extensions::SetSprite(button, "buttons/btn_nav_close");
    EXPECT_EQ(SpriteOf(&button), "Sprites/buttons/btn_nav_close");
}

TEST(Colors, ColorByFillRunsFromRedThroughYellowToGreen) {
    // Green rises over the lower half and red falls over the upper: 0.25 gives green 2 * 0.25 =
    // 0.5 with full red, and 0.75 gives red 2 * (1 - 0.75) = 0.5 with full green.
    const struct {
        float fill;
        engine::Color color;
    } cases[] = {{0, {1, 0, 0, 1}}, {0.25f, {1, 0.5f, 0, 1}}, {0.5f, {1, 1, 0, 1}}, {0.75f, {0.5f, 1, 0, 1}},
                 {1, {0, 1, 0, 1}}};
    for (const auto& c : cases) EXPECT_EQ(Colors::COLOR_BY_FILL(c.fill), c.color) << c.fill;
    EXPECT_EQ(Colors::RED, engine::Color::Bytes(255, 61, 59));
    EXPECT_EQ(Colors::Of(ColorName::BLUE), Colors::BLUE);
}

// The core's idea of a pin, which brings the tip on them, is what the map draws: a product over a
// running building, a warning sign over one with an alert.
TEST_F(MapView, TheSlotsThatTheCoreCountsAsPinnedShowAPin) {
    Start();
    ASSERT_EQ(Script("construct SOLARARRAY 231\nconstruct BATTERY 234\nconstruct MINERALMINER 228\nwait 26\n"), 0)
        << err.str();
    int products = 0, signs = 0;
    for (int i = 0; i < Core::GridTotal; ++i) {
        // A float counts only when its node is active and flashing; the alert below is judged by
        // its Flash value alone.
        const bool product = Slot(i).imgFloat->activeSelf() && Flash(Slot(i).imgFloat) == 1;
        const bool sign = Flash(Slot(i).imgAlert) == 1;
        products += product;
        signs += sign;
        EXPECT_EQ(ObjectiveCheck::ShowsPin(Data().Buildings[static_cast<size_t>(i)]), product || sign) << "slot " << i;
    }
    // Without these two minimums the loop would also pass on a map with no pins at all, as long as
    // the core counted none either.
    EXPECT_GE(products, 1);
    EXPECT_GE(signs, 1);
}

}  // namespace
