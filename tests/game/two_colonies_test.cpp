// Two games in one process: each colony keeps its own state, its own generator and its own
// messages, so playing one beside another changes nothing of either.

#include <gtest/gtest.h>

#include <string>

#include "game/game_manager.h"
#include "game/save_json.h"
#include "sim/actions.h"
#include "support/clean_state.h"

namespace {

// A new colony with a solar array under construction, played for `steps` seconds
// (every message closed as a player would), as the save file would hold it.
struct Game {
    explicit Game(uint32_t seed) : colony(seed), loop(colony) {
        loop.StartUp();
        EXPECT_TRUE(Actions::Construct(colony, "SOLARARRAY", 231).done);
    }
    void Play(int steps) {
        for (int i = 0; i < steps; ++i) {
            loop.Step();
            while (colony.IsMessageShown()) colony.CloseMessage();
        }
    }
    std::string Save() const { return SaveJson::Encode(colony.data); }

    Colony colony;
    GameManager loop;
};

class TwoColonies : public testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(TwoColonies, PlayedSideBySideEachEndsAsItWouldAlone) {
    // Maintenance wear and the contract ships' orders draw from the generator over a long game.
    constexpr int kSteps = 3000;
    Game alone(7);
    alone.Play(kSteps);

    Game first(7), second(11);
    ASSERT_TRUE(Actions::Construct(second.colony, "BATTERY", 234).done);
    for (int i = 0; i < kSteps; ++i) {
        first.Play(1);
        second.Play(1);
    }
    EXPECT_EQ(first.Save(), alone.Save());
    EXPECT_NE(second.Save(), first.Save());
    EXPECT_NE(second.colony.data.Buildings[234].ID, first.colony.data.Buildings[234].ID);
}

TEST_F(TwoColonies, ShareNoTotalsMessagesOrExperience) {
    Colony a(1), b(1);
    a.StartNew();
    b.StartNew();
    a.UpdateResources();
    b.UpdateResources();
    const float toolsOfB = b.resources.Get(Enums::Resource::Tools).Stored;
    const float queueOfB = b.xpQueue;

    a.UpdateStorages(Enums::Resource::Tools, -100.0f);
    a.AddXp(Enums::ExperienceType::TRADE, 50.0f);
    a.ShowMessage("only in a");

    EXPECT_EQ(a.resources.Get(Enums::Resource::Tools).Stored, toolsOfB - 100.0f);
    EXPECT_EQ(b.resources.Get(Enums::Resource::Tools).Stored, toolsOfB);
    EXPECT_GT(a.xpQueue, queueOfB);
    EXPECT_EQ(b.xpQueue, queueOfB);
    EXPECT_TRUE(a.IsMessageShown());
    EXPECT_FALSE(b.IsMessageShown());
}

}  // namespace
