// The objectives menu and the colony profile on the colony scene, opened and tapped as a player
// (or a script) does: the set's four lines and their marks, the claim, the end of the sets, the
// profile's figures, and the HUD left free around both panels.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/sdl/text_render.h"
#include "persist/format.h"
#include "persist/labels.h"
#include "progress/objectives.h"
#include "sim/save_data.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_experience.h"
#include "ui/menu_script_objectives.h"

using Menu = Enums::Menu;

namespace {

// Plays through the objectives menu and the colony profile with script commands such as open, tap
// and wait, then reads the panels' nodes and the colony's data. The objective marks follow
// objectiveStates, which the game loop's checks rewrite, so tests that set the states by hand
// either stop the loop or wait for its next check on purpose. The profile behaves differently: it
// is filled when opened and not by later refreshes. The last test sends taps at the HUD around
// both panels to see that nothing covers it.
class ObjectivesMenuTest : public ColonySceneTest {
protected:
    // A colony past the walkthrough, so that the check tests all four objectives.
    void StartPastWalkthrough() {
        // The scene must be started first, as the step is written into the colony that it loads.
        Start();
        Data().msgIndex = 8;
    }

    std::string Mark(int i) {
        const engine::Node& image = Node("MenuObjectives/Item" + std::to_string(i) + "/Image");
        return image.image && image.image->sprite ? image.image->sprite->name : "<none>";
    }
    // Free slots for buildings the test places.
    std::vector<int> EmptySlots(size_t n) {
        std::vector<int> slots;
        // Goes in record order and gives fewer than n slots when the colony has no more free ones.
        for (const Building& b : Data().Buildings)
            if (b.ID.empty() && slots.size() < n) slots.push_back(b.Index);
        return slots;
    }
    // Whether a tap at the centre of `path` reaches `owner` (by default the node itself), not a panel over it.
    bool Reachable(const std::string& path, const std::string& owner = {}) {
        engine::Node& node = Node(path);
        colony->UpdateView();
        const auto hits = colony->RaycastAll(colony->ScreenCenter(node));
        // The first hit is the node on top. It may also be a child of the expected owner, such as
        // a button's label, so the test asks whether it lies inside and not whether it is the same
        // node.
        return !hits.empty() && hits.front()->IsInside(owner.empty() ? node : Node(owner));
    }
};

TEST_F(ObjectivesMenuTest, TheHudButtonOpensTheMenuAndStopsItsPulse) {
    StartPastWalkthrough();
    Data().objectiveStates = {1, 1, 1, 1};
    engine::Node& button = Node("btnMenuObjectives");
    // Writing the states does not start the pulse; the loop has to notice the complete set, which
    // is why the script waits before the next check.
    ASSERT_EQ(button.animator->GetInteger("Param"), 0);
    ASSERT_EQ(Script("wait 3\n"), 0) << err.str();
    ASSERT_EQ(button.animator->GetInteger("Param"), 1) << "a complete set makes the button pulse";
    ASSERT_EQ(Script("open Objectives\n"), 0) << err.str();
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::Objectives);
    EXPECT_TRUE(Shown("MenuObjectives"));
    EXPECT_EQ(button.animator->GetInteger("Param"), 0);
    EXPECT_EQ(TextOf("MenuObjectives/txtTitle"), Format::ToUpper(Labels::Get("Objectives")));
    EXPECT_EQ(TextOf("MenuObjectives/txtDesc"), Labels::Get("MENU_OBJECTIVE_DESC"));
    EXPECT_TRUE(Shown("MenuObjectives/txtDesc"));
    EXPECT_EQ(TextOf("MenuObjectives/BtnAction/Text"), Format::ToUpper(Labels::Get("ClaimReward")));
    // Both sides of the earlier comparison come from the same label lookup, so this makes sure
    // that they do not merely agree on a placeholder.
    EXPECT_NE(TextOf("MenuObjectives/txtDesc"), "?N/A?");

    ASSERT_EQ(Script("tap MenuObjectives/BtnClose\n"), 0) << err.str();
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
    EXPECT_FALSE(Shown("MenuObjectives"));
}

TEST_F(ObjectivesMenuTest, LinesAndMarksFollowTheChecksWhileOpen) {
    StartPastWalkthrough();
    SaveData& data = Data();
    data.objectiveSet = 2;  // three solar arrays, two servers, two habitats, 500 concrete stored
    const Objective solar = Objectives::Get(2, 0);
    // Guards the objective table: the rest of the test builds solar arrays and would mean nothing
    // for another objective.
    ASSERT_EQ(solar.ID, "SOLARARRAY");
    ASSERT_EQ(Script("open Objectives\n"), 0) << err.str();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextOf("MenuObjectives/Item" + std::to_string(i) + "/Text"),
                  Objectives::Label(Objectives::Get(2, i), TheColony()))
            << i;
        EXPECT_EQ(Mark(i), "icon_Objective0") << i;
    }
    EXPECT_FALSE(Shown("MenuObjectives/BtnAction"));

    // Enough solar arrays: the next check marks objective 0, and the open menu follows.
    const int have = data.BuildingAvailableCount("SOLARARRAY");
    // Places only what is lacking: with one array standing and three wanted, two are added. The
    // max() keeps a surplus from turning into a huge unsigned count.
    for (int slot : EmptySlots(static_cast<size_t>(std::max(0, solar.Number - have)))) Place(TheColony(), slot, "SOLARARRAY");
    ASSERT_EQ(Script("wait 3\n"), 0) << err.str();
    EXPECT_EQ(data.objectiveStates[0], 1);
    EXPECT_EQ(Mark(0), "icon_Objective1");
    // With three arrays wanted the line ends in "(3/3)".
    EXPECT_EQ(TextOf("MenuObjectives/Item0/Text"),
              Labels::Get("M2-0") + " (" + std::to_string(solar.Number) + "/" + std::to_string(solar.Number) + ")");
    // The other marks are compared with the states as the loop left them, because the test does
    // not control whether those objectives are met.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(Mark(i), "icon_Objective" + std::to_string(data.objectiveStates[i])) << i;
    EXPECT_FALSE(Shown("MenuObjectives/BtnAction")) << "the set is not complete";
}

TEST_F(ObjectivesMenuTest, TheClaimButtonPaysACompleteSetAndShowsTheNext) {
    StartPastWalkthrough();
    SaveData& data = Data();
    Game().IsStarted = false;  // no check changes the marks under the test
    data.objectiveStates = {1, 1, 1, 1};
    const float credit = data.credit;
    ASSERT_EQ(Script("open Objectives\n"), 0) << err.str();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Mark(i), "icon_Objective1") << i;
    ASSERT_TRUE(Shown("MenuObjectives/BtnAction"));

    ASSERT_EQ(Script("tap MenuObjectives/BtnAction\n"), 0) << err.str();
    EXPECT_EQ(data.objectiveSet, 1);
    // The first set pays 800, and the credit must change by exactly that, which the held loop
    // makes possible.
    EXPECT_EQ(data.credit, credit + 800.0f);
    EXPECT_EQ(TextOf("txtCredit"), Format::Number(data.credit, "#,#")) << "the reward shows at once";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextOf("MenuObjectives/Item" + std::to_string(i) + "/Text"),
                  Objectives::Label(Objectives::Get(1, i), TheColony()))
            << i;
        // The next set starts with no objective done, although the marks of the paid set were all
        // on a moment ago.
        EXPECT_EQ(Mark(i), "icon_Objective0") << i;
    }
    EXPECT_FALSE(Shown("MenuObjectives/BtnAction"));
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::Objectives) << "the menu stays open on the new set";

    // A second claim before any refresh finds nothing to pay.
    colony->objectivesMenu()->BtnActionClicked();
    // The claim has to look at the states again and not trust that the button was visible, or a
    // quick second tap would skip a set and pay twice.
    EXPECT_EQ(data.objectiveSet, 1);
    EXPECT_EQ(data.credit, credit + 800.0f);
}

TEST_F(ObjectivesMenuTest, AnIncompleteSetOffersNoClaim) {
    StartPastWalkthrough();
    SaveData& data = Data();
    Game().IsStarted = false;
    // Only the third objective is open, so a check that looked at the first or last state alone
    // would wrongly offer the claim.
    data.objectiveStates = {1, 1, 0, 1};
    const float credit = data.credit;
    ASSERT_EQ(Script("open Objectives\n"), 0) << err.str();
    EXPECT_EQ(Mark(2), "icon_Objective0");
    EXPECT_EQ(Mark(3), "icon_Objective1");
    EXPECT_FALSE(Shown("MenuObjectives/BtnAction"));
    // The script refuses to tap a hidden node, returns 1 and names the reason in its error text.
    EXPECT_EQ(Script("tap MenuObjectives/BtnAction\n"), 1);
    EXPECT_NE(err.str().find("tap MenuObjectives/BtnAction: the node is hidden"), std::string::npos) << err.str();
    colony->objectivesMenu()->BtnActionClicked();  // even if it were reached
    EXPECT_EQ(data.objectiveSet, 0);
    EXPECT_EQ(data.credit, credit);
}

TEST_F(ObjectivesMenuTest, PastTheLastSetOneCalmLineStays) {
    StartPastWalkthrough();
    SaveData& data = Data();
    ASSERT_TRUE(Objectives::Collection());
    // The number of sets is one past the last valid index, the value left after the final claim.
    data.objectiveSet = static_cast<int>(Objectives::Collection()->sets.size());
    data.objectiveStates = {0, 0, 0, 0};
    // Remembers how many lines exist already, so that the loop at the end judges only what opening
    // the menu and five seconds of play have added.
    const size_t logged = logs.lines.size();
    ASSERT_EQ(Script("open Objectives\nwait 5\n"), 0) << err.str();
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::Objectives);
    EXPECT_EQ(TextOf("MenuObjectives/Item0/Text"), Labels::Get("OBJECTIVES_ALL_DONE"));
    EXPECT_EQ(Mark(0), "icon_Objective1");
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(Shown("MenuObjectives/Item" + std::to_string(i))) << i;
    EXPECT_FALSE(Shown("MenuObjectives/txtDesc"));
    EXPECT_FALSE(Shown("MenuObjectives/BtnAction"));
    // The checks keep running during the wait and must not mark anything when no set is left.
    EXPECT_EQ(data.objectiveStates, (std::array<int, 4>{0, 0, 0, 0}));
    for (size_t i = logged; i < logs.lines.size(); ++i)
        EXPECT_EQ(logs.lines[i].find("Error"), std::string::npos) << logs.lines[i];
}

TEST_F(ObjectivesMenuTest, TheProfileShowsEachSourceTimesItsExperience) {
    Start();
    Game().IsStarted = false;
    SaveData& data = Data();
    // A copy, so the starting figures survive the additions and the expected values hold whatever
    // the colony began with.
    const XP before = data.Xp;
    TheColony().AddXp(Enums::ExperienceType::OBJECTIVES, 1);
    TheColony().AddXp(Enums::ExperienceType::OBJECTIVES, 1);
    TheColony().AddXp(Enums::ExperienceType::CONSTRUCTION, 1);
    TheColony().AddXp(Enums::ExperienceType::TRADE, 1234.6f);
    TheColony().AddXp(Enums::ExperienceType::WORKERS, 10);
    Frames(200);  // the HUD pours it all, through a level-up
    // The HUD moves queued experience into the colony over many frames. An empty queue means that
    // level and value have settled and can be compared with the panel.
    ASSERT_EQ(TheColony().xpQueue, 0.0f);
    ASSERT_GE(data.Xp.Level, 2);

    ASSERT_EQ(Script("open Experience\n"), 0) << err.str();
    EXPECT_TRUE(Shown("MenuExperience"));
    EXPECT_EQ(TextOf("MenuExperience/txtTitle"), Format::ToUpper(Labels::Get("ColonyProfile")));
    const char* names[] = {"CompletedObjectives", "ConstructedBuildings", "TradeIncome", "HiredWorkers"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextOf("MenuExperience/txtName" + std::to_string(i)), Labels::Get(names[i]));
    EXPECT_EQ(TextOf("MenuExperience/txtName4"), Format::ToUpper(Labels::Get("Level")));

    // Rounds to the nearest whole number and does not cut off: with no earlier trade income,
    // 1234.6 is shown as 1235.
    const auto whole = [](float v) { return std::to_string(static_cast<long long>(std::lround(v))); };
    EXPECT_EQ(TextOf("MenuExperience/txtValue0"), whole(before.ObjectivesCompleted + 2) + " x 500");
    EXPECT_EQ(TextOf("MenuExperience/txtValue1"), whole(before.ConstructedBuildings + 1) + " x 150");
    EXPECT_EQ(TextOf("MenuExperience/txtValue2"), whole(before.TradeIncome + 1234.6f) + " x 0.5");
    EXPECT_EQ(TextOf("MenuExperience/txtValue3"), whole(before.WorkersHired + 10) + " x 150");
    EXPECT_EQ(TextOf("MenuExperience/txtLevel"), std::to_string(data.Xp.Level));
    EXPECT_EQ(TextOf("MenuExperience/txtXP"), whole(data.Xp.Value) + "/" + whole(data.Xp.UpperLimit()));
    // The bar shows the progress within the current level, the same ratio as the two figures in
    // the text above it.
    EXPECT_FLOAT_EQ(Node("MenuExperience/LevelBlock/imgXPBack/imgXP").image->fillAmount, data.Xp.Ratio());

    // Filled once when opened: later experience shows at the next opening.
    TheColony().AddXp(Enums::ExperienceType::WORKERS, 5);
    colony->menus().UpdateCurrentMenu();
    // Still the 10 added before, although 5 more were hired and a refresh was asked for.
    EXPECT_EQ(TextOf("MenuExperience/txtValue3"), whole(before.WorkersHired + 10) + " x 150");

    ASSERT_EQ(Script("tap MenuExperience/BtnClose2\nopen Experience\n"), 0) << err.str();
    EXPECT_EQ(TextOf("MenuExperience/txtValue3"), whole(before.WorkersHired + 15) + " x 150");
    ASSERT_EQ(Script("tap MenuExperience/BtnClose\n"), 0) << err.str();
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
}

// Both panels leave the HUD's menu bar tappable and its top figures in view.
TEST_F(ObjectivesMenuTest, ThePanelsLeaveTheHudFree) {
    StartPastWalkthrough();
    Game().IsStarted = false;
    // A complete set keeps the claim button visible, which the reach test near the end needs.
    Data().objectiveStates = {1, 1, 1, 1};
    const char* bar[] = {"btnMenuExperience", "btnMenuObjectives", "btnMenuAlerts", "btnMenuConstruction",
                         "btnMenuPerformance", "btnMenuResources", "btnMenuSettings"};
    // The top figures take no taps themselves: their centres must still fall on the HUD's top panel.
    const char* top[] = {"txtCredit", "txtSpaceshipTimer0", "txtSpaceshipTimer2", "txtTest"};
    // Experience comes second and is still open after the loop, so its second close button can be
    // tested there without opening it again.
    for (const char* menu : {"Objectives", "Experience"}) {
        ASSERT_EQ(Script(std::string("open ") + menu + "\n"), 0) << err.str();
        for (const char* button : bar) EXPECT_TRUE(Reachable(button)) << menu << ": " << button;
        // Passes the top panel as owner, so the hit may be the panel itself or anything in it, but
        // not the menu.
        for (const char* figure : top) EXPECT_TRUE(Reachable(figure, "HudTop")) << menu << ": " << figure;
        EXPECT_TRUE(Reachable(std::string("Menu") + menu + "/BtnClose")) << menu;
    }
    EXPECT_TRUE(Reachable("MenuExperience/BtnClose2"));
    ASSERT_EQ(Script("open Objectives\n"), 0) << err.str();
    EXPECT_TRUE(Reachable("MenuObjectives/BtnAction"));
    ASSERT_EQ(Script("open Alerts\n"), 0) << err.str();  // a bar button switches straight over
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::Alerts);
}

}  // namespace
