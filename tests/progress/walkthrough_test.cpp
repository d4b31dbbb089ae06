// The objectives check with the first set's walkthrough, on the shipped objectives file.

#include <gtest/gtest.h>

#include "progress/fakes.h"
#include "progress/objective_check.h"
#include "progress/objectives.h"
#include "support/clean_state.h"

using Calls = std::vector<std::string>;

namespace {

class Walkthrough : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        InstallEmptyColony(colony);
        data->Spaceship2.SlotsBuy[0].ResourceType = Enums::Resource::Workers;
    }
    Building& Place(int slot, const std::string& id) { return ::Place(colony, slot, id); }
    static std::string Box(int step) { return "box:" + Labels::Get("S0-" + std::to_string(step)); }
    Calls Check() {
        ObjectiveCheck::CheckObjectives(colony);
        return screen.Take();
    }
    void PlayerClosesTheBox() {
        colony.CloseMessage();
        screen.Take();
    }

    SaveData* data = &colony.data;
    progress_test::Screen screen{colony};
};

TEST_F(Walkthrough, RunsItsEightStepsInOrderAndRepeatsAStepWhileABoxIsOpen) {
    EXPECT_EQ(Check(), Calls{Box(0)});
    EXPECT_EQ(Check(), Calls{});  // the box is still open: the step waits
    EXPECT_EQ(data->msgIndex, 1);
    PlayerClosesTheBox();
    EXPECT_EQ(Check(), Calls{Box(1)});
    PlayerClosesTheBox();

    // The player leaves this box open: the walkthrough closes it once the solar array stands.
    EXPECT_EQ(Check(), (Calls{Box(2), "arrow:construction"}));
    EXPECT_EQ(data->buildMenuFlashSet, 0);
    EXPECT_EQ(data->buildMenuFlashItem, 0);  // the solar array

    // A battery built out of turn is not tested while the walkthrough waits for the solar array.
    Place(40, "BATTERY");
    EXPECT_EQ(Check(), Calls{});
    EXPECT_EQ(data->objectiveStates, (std::array<int, 4>{0, 0, 0, 0}));

    Place(41, "SOLARARRAY");
    EXPECT_EQ(Check(), (Calls{"closebox", "arrow:construction", Box(3)}));
    EXPECT_EQ(data->buildMenuFlashItem, 2);  // the battery
    EXPECT_EQ(data->objectiveStates[0], 1);

    // Step 4 finds the battery, but its message cannot show while step 3's box is open: the
    // step is taken again, effects and all, and the objective is rewarded once.
    EXPECT_EQ(Check(), (Calls{"arrow:construction", "closemenu"}));
    EXPECT_EQ(Check(), (Calls{"arrow:construction", "closemenu"}));
    EXPECT_EQ(data->msgIndex, 4);
    EXPECT_EQ(colony.xpQueue, 1000.0f);
    PlayerClosesTheBox();
    EXPECT_EQ(Check(), (Calls{"arrow:construction", "closemenu", Box(4)}));
    EXPECT_EQ(data->buildMenuFlashItem, 3);  // the worker habitat

    EXPECT_EQ(Check(), Calls{});
    Place(42, "WORKERHAB");
    EXPECT_EQ(Check(), (Calls{"closebox", "arrow:tradeship", Box(5)}));

    EXPECT_EQ(Check(), Calls{});
    data->Spaceship2.SlotsBuy[0].TotalTraded = 10.0f;
    EXPECT_EQ(Check(), (Calls{"closemenu", "closebox", Box(6), "param:1"}));
    EXPECT_EQ(data->msgIndex, 7);
    EXPECT_EQ(colony.xpQueue, 2000.0f);

    // With the set complete the check only keeps the button pulsing, until the claim.
    PlayerClosesTheBox();
    EXPECT_EQ(Check(), Calls{"param:1"});
    ASSERT_TRUE(ObjectiveCheck::Claim(colony));
    screen.Take();
    EXPECT_EQ(Check(), Calls{Box(7)});
    EXPECT_EQ(data->msgIndex, 8);
    EXPECT_EQ(data->objectiveSet, 1);
}

TEST_F(Walkthrough, OnceOverItTestsAllFourEveryCheckWhateverTheOthersGive) {
    Place(40, "BATTERY");
    Place(41, "WORKERHAB");
    data->Spaceship2.SlotsBuy[0].TotalTraded = 10.0f;
    for (int step : {8, 9, -1}) {  // a negative step counts as past the walkthrough
        SCOPED_TRACE(step);
        data->objectiveStates = {};
        data->msgIndex = step;
        EXPECT_EQ(Check(), Calls{});
        EXPECT_EQ(data->objectiveStates, (std::array<int, 4>{0, 1, 1, 1}));
        EXPECT_EQ(data->msgIndex, step);
    }
}

}  // namespace
