// A new colony played without any screen: the loop runs at 30 frames a second, the experience
// pours every frame as the HUD pours it, and the player reads each message, closes it and does
// what it asks through the commands the taps call (the slots of tests/data/play_to_level3.txt).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/game_manager.h"
#include "progress/experience.h"
#include "progress/objective_check.h"
#include "sim/actions.h"
#include "support/clean_state.h"
#include "support/recording_hud.h"
#include "trade/cargo.h"

using State = Enums::SpaceshipState;

namespace {

class CorePlay : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        game.LoadColony();  // no save files: a new colony
        game.Start();
    }
    // One rendered frame; then the player answers every message that shows.
    void Frame() {
        game.Frame(static_cast<float>(frames++) / 30.0f);
        Experience::PourFrame(colony);
        while (colony.IsMessageShown()) {
            const std::string text = colony.ShownMessage();
            read.push_back(text);
            colony.CloseMessage();
            if (const auto it = asked.find(text); it != asked.end()) it->second();
        }
    }
    void Seconds(int seconds) {
        for (int f = 0; f < seconds * 30; ++f) Frame();
    }
    static std::string Message(int step) { return Labels::Get("S0-" + std::to_string(step)); }
    // The player does what each walkthrough message asks; `claim` answers the last ask.
    void AnswerTheWalkthrough(std::function<void()> claim) {
        asked = {
            {Message(2), [&] { EXPECT_TRUE(Actions::Construct(colony, "SOLARARRAY", 231)); }},
            {Message(3), [&] { EXPECT_TRUE(Actions::Construct(colony, "BATTERY", 234)); }},
            {Message(4), [&] { EXPECT_TRUE(Actions::Construct(colony, "WORKERHAB", 252)); }},
            {Message(5), [&] { EXPECT_EQ(Cargo::Buy(colony, trader, 0).amount, 10.0f); }},  // ten workers
            {Message(6), std::move(claim)},
        };
    }

    GameManager game{colony};
    SaveData& data = colony.data;
    Spaceship& trader = colony.data.Spaceship2;
    int frames = 0;
    std::map<std::string, std::function<void()>> asked;  // what the player does on reading a text
    std::vector<std::string> read;                       // every text the player read, in order
};

TEST_F(CorePlay, ANewColonysWalkthroughIsPlayedToTheClaimOfItsSet) {
    ActionResult claim = ActionResult::Refused("not claimed");
    float creditBeforeClaim = 0.0f, creditAfterClaim = 0.0f;
    AnswerTheWalkthrough([&] {
        creditBeforeClaim = data.credit;
        claim = ObjectiveCheck::Claim(colony);
        creditAfterClaim = data.credit;
    });
    while (data.msgIndex < 8 && frames < 30 * 300) Frame();

    EXPECT_LT(frames, 30 * 300) << "the walkthrough takes less than five minutes";
    EXPECT_TRUE(claim) << claim.reason;
    EXPECT_EQ(claim.amount, 800.0f);
    EXPECT_EQ(data.objectiveSet, 1);
    EXPECT_EQ(data.msgIndex, 8);
    EXPECT_EQ(data.objectiveStates, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(trader.TotalBought(Enums::Resource::Workers), 10.0f);
    for (const auto& [slot, id] : {std::pair{231, "SOLARARRAY"}, std::pair{234, "BATTERY"}, std::pair{252, "WORKERHAB"}})
        EXPECT_EQ(data.Buildings[slot].ID, id);
    EXPECT_EQ(creditAfterClaim, creditBeforeClaim + 800.0f) << "the reward is paid";
}

// The pins over buildings (products, warning signs) stand from the first minutes; their tip waits
// for the walkthrough's last message, so that no step of it is held back, and then shows once.
TEST_F(CorePlay, ThePinsOverBuildingsAreExplainedOnceAfterTheWalkthrough) {
    AnswerTheWalkthrough([&] { EXPECT_TRUE(ObjectiveCheck::Claim(colony)); });
    const std::string tip = Labels::Get("TIP_BUILDING_PINS");
    std::set<Enums::BuildingState> pinned;  // the states of the buildings pinned during the walkthrough
    while (data.msgIndex < 8 && frames < 30 * 300) {
        Frame();
        for (const Building& b : data.Buildings)
            if (ObjectiveCheck::ShowsPin(b)) pinned.insert(b.State);
    }
    ASSERT_EQ(data.msgIndex, 8);
    EXPECT_TRUE(pinned.count(Enums::BuildingState::STARTED)) << "a running building shows its product";
    EXPECT_TRUE(pinned.count(Enums::BuildingState::PAUSED)) << "a halted one its warning sign";
    Seconds(60);

    const auto last = std::find(read.begin(), read.end(), Message(7));
    ASSERT_NE(last, read.end());
    EXPECT_EQ(std::count(read.begin(), last, tip), 0) << "not during the walkthrough";
    EXPECT_EQ(std::count(last, read.end(), tip), 1) << "once after it";
    EXPECT_TRUE(data.pinsExplained) << "and the save keeps that it was";
}

// A colony past its walkthrough, as a save brings it, with its pins standing: the tip shows
// unless the save says it was shown.
TEST_F(CorePlay, ThePinsTipComesUnlessTheSaveSaysItWasShown) {
    for (const bool explained : {true, false}) {
        data.msgIndex = 8;
        data.pinsExplained = explained;
        read.clear();
        Seconds(10);
        EXPECT_EQ(std::count(read.begin(), read.end(), Labels::Get("TIP_BUILDING_PINS")), explained ? 0 : 1)
            << "explained " << explained;
    }
}

// The trade ship's other buttons over the loop: a sale, the trip, the refuel.
TEST_F(CorePlay, TheTradeShipSellsFliesAndRefuels) {
    RecordingHud hud{colony};
    const float credit = data.credit;
    const ActionResult sold = Cargo::Sell(colony, trader, 2);  // tools, of the 600 in store
    ASSERT_TRUE(sold) << sold.reason;
    EXPECT_EQ(sold.amount, 100.0f);
    EXPECT_FLOAT_EQ(data.credit, credit + 100.0f * colony.resources.Get(Enums::Resource::Tools).PriceSell);

    ASSERT_TRUE(Cargo::Launch(colony, trader));
    Seconds(10 + trader.TravelTime() + 1);
    EXPECT_EQ(trader.State, State::LANDED);
    EXPECT_EQ(trader.SlotsSell[2].Stored, 0.0f) << "back with empty sell slots";
    EXPECT_FALSE(trader.IsFueled());

    // The colony has no fuel to give: refuelling starts and stops with a warning.
    ASSERT_TRUE(Cargo::Refuel(colony, trader));
    EXPECT_EQ(trader.State, State::REFUELING);
    Seconds(1);
    EXPECT_EQ(trader.State, State::LANDED);
    EXPECT_NE(std::find(hud.calls.begin(), hud.calls.end(), "alert:" + Labels::Get("NOT_ENOUGH_FUEL")),
              hud.calls.end());
}

}  // namespace
