/*
 * Checks the colony's game loop, its production cycle, and the upkeep and clock that go with them.
 * Tests of the loop call Start, pass scene times to Frame and watch which steps follow; the others
 * place buildings by slot and call the colony or its clock directly. The production cycle works
 * from totals that UpdateResources recounts, so a set-up made by hand needs that call first, alone
 * or through Cycle. Recorders attached to the colony turn its events into strings or counts, so
 * that their order can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_manager.h"
#include "sim/actions.h"
#include "support/clean_state.h"
#include "support/recording_hud.h"
#include "support/recording_ports.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {
// The members point or refer to the base fixture's colony, which is constructed before them. SetUp
// and the tests that call InstallEmptyColony again refill that same object, so data, clock and the
// recorders stay usable; references to buildings are taken anew from Place after each refill.
class Loop : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        InstallEmptyColony(colony);
    }
    float PlayTime() const { return data->Time.TotalSeconds(); }
    // Recounts the totals, as the end of the previous cycle did, then runs one cycle.
    void Cycle() {
        // Stock and staff that a test wrote straight into buildings enter the totals only with
        // this recount.
        colony.UpdateResources();
        colony.ProductionCycle();
    }
    // The leading :: is needed because this member hides the free function of the same name. The
    // reference returned is to the building on the map, so a test can adjust it after placing it.
    Building& Place(int slot, const std::string& id, S state = S::STARTED) { return ::Place(colony, slot, id, state); }
    // With the current set complete, each objectives check (one per production cycle) only
    // points at the claim button: a mark of every cycle.
    void CountCyclesByTheObjectivesCheck() { data->objectiveStates = {1, 1, 1, 1}; }
    // Ship 0 counts down from far away: each step's ship update takes a second off.
    int ShipUpdates() const { return 100000 - data->Spaceship0.TimeRemain; }
    // The large start value keeps the countdown from running out during a test: two updates leave
    // 99998, and ShipUpdates returns 2.
    void CountShipUpdates() {
        data->Spaceship0.State = Enums::SpaceshipState::LANDED;
        data->Spaceship0.TimeRemain = 100000;
    }

    SaveData* data = &colony.data;
    TimeManager& clock = colony.sceneTime;
    GameManager game{colony};
    RecordingHud hud{colony};
    RecordingMapView map{colony};
};

// Writes down the screen's part of a step, so that its order shows.
class StepRecorder : public ChainedEvents {
public:
    StepRecorder(Colony& colony, std::vector<std::string>& log) : ChainedEvents(colony), colony_(colony), log_(log) {}
    void Stepped() override {  // the screen refreshes the open menu, then the HUD
        log_.push_back("menu");
        log_.push_back("hud");
        ChainedEvents::Stepped();
    }
    void SlotChanged(int index) override {
        log_.push_back("image@" + std::to_string(index));
        ChainedEvents::SlotChanged(index);
    }
    void SlotClock(int index, float value) override {
        log_.push_back("fill@" + std::to_string(index) + "=" + std::to_string(value));
        ChainedEvents::SlotClock(index, value);
    }
    // Logs both clocks because a step moves them at different points: in the first step the ships
    // already see a play time of 1 while the scene clock still reads 0.
    void ShipLanding(int index) override {
        log_.push_back("ships t=" + std::to_string(static_cast<int>(colony_.data.Time.TotalSeconds())) +
                       " scene=" + std::to_string(static_cast<int>(colony_.sceneTime.totalSeconds())));
        ChainedEvents::ShipLanding(index);
    }
    // Only the cue that marks a production cycle is logged; other cues would add entries that the
    // expected order does not list.
    void Guide(GuideCue cue) override {
        if (cue == GuideCue::ObjectivesComplete) log_.push_back("objectives");
        ChainedEvents::Guide(cue);
    }

private:
    Colony& colony_;
    std::vector<std::string>& log_;
};

// Its count equals the number of production cycles only after CountCyclesByTheObjectivesCheck has
// marked the current set complete, since that is what makes a cycle send this cue.
class Cycles : public ChainedEvents {
public:
    using ChainedEvents::ChainedEvents;
    void Guide(GuideCue cue) override {
        count += cue == GuideCue::ObjectivesComplete;
        ChainedEvents::Guide(cue);
    }
    int count = 0;
};
}  // namespace

// Steps fall due at whole seconds of scene time, starting with 0, and each adds a second of play
// time: Frame(0) gives 1, Frame(0.5) adds nothing, and Frame(1) gives 2.
TEST_F(Loop, TheFirstFrameStepsAndTheSecondStepAtOneSecondRunsTheCycle) {
    Cycles cycles{colony};
    CountCyclesByTheObjectivesCheck();
    game.Frame(0.0f);
    EXPECT_EQ(PlayTime(), 0.0f) << "nothing runs before start-up ends";
    game.Start();
    game.Frame(0.0f);
    EXPECT_EQ(PlayTime(), 1.0f);
    EXPECT_EQ(cycles.count, 0);
    game.Frame(0.5f);
    EXPECT_EQ(PlayTime(), 1.0f);
    game.Frame(1.0f);
    EXPECT_EQ(PlayTime(), 2.0f);
    EXPECT_EQ(cycles.count, 1);
}

TEST_F(Loop, AfterAStallEachFrameCatchesUpOneStep) {
    game.Start();
    // These 31 frames run from 0 to exactly 1 s and meet the steps due at 0 and at 1, hence a play
    // time of 2.
    for (int k = 0; k <= 30; ++k) game.Frame(static_cast<float>(k) / 30.0f);
    ASSERT_EQ(PlayTime(), 2.0f);
    std::vector<int> stepsPerFrame;
    for (int k = 0; k < 8; ++k) {
        const float before = PlayTime();
        // At 6 s the steps for 2, 3, 4, 5 and 6 are owed. A frame runs one of them, so five frames
        // take one each and the other three find nothing due; the step at 7 s then makes 2 + 5 + 1
        // = 8.
        game.Frame(6.0f + static_cast<float>(k) / 30.0f);  // the frame that ends a 5-second stall, then more
        stepsPerFrame.push_back(static_cast<int>(PlayTime() - before));
    }
    EXPECT_EQ(stepsPerFrame, (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0}));
    game.Frame(7.0f);
    EXPECT_EQ(PlayTime(), 8.0f);
}

// The settings menu pauses the loop (the screen opens it on the back key and sets IsStarted).
TEST_F(Loop, TheSettingsMenuStopsTheLoopAndTheBackKey) {
    CountShipUpdates();
    game.Start();
    game.Frame(0.0f);
    game.IsStarted = false;  // the menu opens
    EXPECT_EQ(PlayTime(), 1.0f);
    // The times passed here go far beyond the next step, due at 1 s. A stopped loop must not move
    // its schedule along with them, or Frame(1.0) after the menu closes would find no step due.
    for (int k = 1; k < 60; ++k) game.Frame(static_cast<float>(k));
    EXPECT_EQ(PlayTime(), 1.0f);
    EXPECT_EQ(ShipUpdates(), 1);

    game.IsStarted = true;  // the menu closes; the scene time stood still meanwhile
    game.Frame(1.0f);
    EXPECT_EQ(PlayTime(), 2.0f);
    EXPECT_EQ(ShipUpdates(), 2);
}

TEST_F(Loop, AStepRunsItsPartsInOrder) {
    std::vector<std::string> log;
    // The recorder holds a reference to log, so log is declared first and outlives it.
    StepRecorder recorder(colony, log);
    CountCyclesByTheObjectivesCheck();
    // Ship i starts its landing (4 s out) in step i + 1: the ships' update shows both clocks then.
    for (int i = 0; i < 2; ++i) {
        Spaceship& ship = i == 0 ? data->Spaceship0 : data->Spaceship1;
        ship.Index = i;
        ship.State = Enums::SpaceshipState::LAUNCHED;
        // Ship 0 goes from 5 to 4 in the first step; ship 1 goes from 6 to 5 and reaches 4 in the
        // second.
        ship.TimeRemain = 5 + i;
    }
    Building& site = Place(40, "SOLARARRAY", S::CONSTRUCTING);
    site.IsBusy = 1;
    // With 2 seconds of work the first step fills (2 - 1) / 2 = 0.5, and the second finishes the
    // job, changing the image before it reports 1.0.
    site.TimeTotal = site.TimeRemain = 2;

    game.Start();
    game.Frame(0.0f);
    game.Frame(1.0f);
    // Gives the order within a step: play time, ships, building clocks, the production cycle (here
    // in the second step only), then the screen. The scene clock moves after the ships.
    EXPECT_EQ(log, (std::vector<std::string>{"ships t=1 scene=0", "fill@40=0.500000", "menu", "hud",
                                             "ships t=2 scene=1", "image@40", "fill@40=1.000000", "objectives",
                                             "menu", "hud"}));
    EXPECT_EQ(site.IsBusy, 0) << "construction completed";
    EXPECT_EQ(clock.totalSeconds(), 2.0f);
}

TEST_F(Loop, MaintenanceIsSpreadOnEveryTenthStep) {
    Place(0, "MAINTENANCECENTER");
    Place(1, "BATTERY").Stored = 300;
    Place(2, "TOOLSTORAGE").Stored = 100;
    Building& worn = Place(3, "SOLARARRAY");
    worn.Maintenance = 80;
    colony.UpdateResources();
    game.Start();
    // Times 0 to 8 make nine steps, so nothing is repaired yet. The tenth, at 9 s, brings the 10
    // points of the one centre, 80 to 90, and the step counter starts over.
    for (int k = 0; k < 9; ++k) game.Frame(static_cast<float>(k));
    EXPECT_EQ(worn.Maintenance, 80.0f);
    game.Frame(9.0f);
    EXPECT_EQ(worn.Maintenance, 90.0f);
    EXPECT_EQ(game.timeKeeper10, 0.0f);
}

TEST_F(Loop, RepairPointsGoToTheLowestRunningSlotsFirst) {
    Place(0, "MAINTENANCECENTER");
    Place(1, "MAINTENANCECENTER", S::PAUSED);  // available, so it counts
    Place(5, "SOLARARRAY").Maintenance = 95;
    Place(6, "SOLARARRAY", S::STOPPED).Maintenance = 90;
    Place(7, "SOLARARRAY").Maintenance = 90;
    Place(8, "SOLARARRAY").Maintenance = 80;
    Building& last = Place(9, "SOLARARRAY");
    last.Maintenance = 70;
    // Two centres give 20 points: 5 fill slot 5, the stopped slot 6 is passed over, 10 fill slot
    // 7, and the last 5 lift slot 8 from 80 to 85. Nothing is left for slot 9.
    colony.SpreadMaintenance();
    const auto& b = data->Buildings;
    EXPECT_EQ(b[5].Maintenance, 100.0f);
    EXPECT_EQ(b[6].Maintenance, 90.0f);
    EXPECT_EQ(b[7].Maintenance, 100.0f);
    EXPECT_EQ(b[8].Maintenance, 85.0f);
    // A building that gets no points may or may not lose a quarter point in the same call, so both
    // values are accepted.
    EXPECT_TRUE(last.Maintenance == 70.0f || last.Maintenance == 69.75f) << "wears instead: " << last.Maintenance;
}

TEST_F(Loop, LowMaintenanceAlertsBelowFiftyOnlyWithoutAnotherAlert) {
    struct Case {
        float maintenance;
        A before;
        A after;
    };
    // Exactly 50 changes nothing: the alert is neither raised nor cleared there. Below 50 it is
    // raised only if no other alert stands, and above 50 only the low-maintenance alert is
    // cleared.
    const Case cases[] = {
        {50.0f, A::NONE, A::NONE},
        {50.0f, A::LOW_MAINTENANCE, A::LOW_MAINTENANCE},
        {49.9f, A::NONE, A::LOW_MAINTENANCE},
        {49.9f, A::NOT_ENOUGH_WORKERS, A::NOT_ENOUGH_WORKERS},
        {50.1f, A::LOW_MAINTENANCE, A::NONE},
        {50.1f, A::NOT_ENOUGH_WORKERS, A::NOT_ENOUGH_WORKERS},
    };
    for (const auto& c : cases) {
        InstallEmptyColony(colony);  // each case on a new map
        Building& battery = Place(0, "BATTERY");
        Building& solar = Place(1, "SOLARARRAY");
        solar.Maintenance = c.maintenance;
        solar.Alert.Type = c.before;
        Cycle();
        EXPECT_EQ(solar.Alert.Type, c.after) << c.maintenance << " " << Enums::Name(c.before);
        EXPECT_EQ(solar.State, S::STARTED) << "low maintenance does not stop a building";
        EXPECT_GT(battery.Stored, 0.0f);
    }
}

TEST_F(Loop, NoWorkersPauseABuildingAndAllWorkersStartItAgain) {
    Place(0, "BATTERY").Stored = 200;
    Building& mineral = Place(1, "MINERALSTORAGE");
    mineral.Stored = 100;
    Building& concrete = Place(2, "CONCRETESTORAGE");
    Building& habitat = Place(3, "WORKERHAB");
    Building& factory = Place(4, "CONCRETEFACTORY");

    // The habitat is still empty, so the factory has no staff and pauses before it takes any
    // mineral.
    Cycle();
    EXPECT_EQ(factory.State, S::PAUSED);
    EXPECT_EQ(factory.Alert.Type, A::ZERO_WORKERS);
    EXPECT_EQ(factory.Alert.ResourceType, R::Workers);
    EXPECT_EQ(mineral.Stored, 100.0f);
    EXPECT_EQ(concrete.Stored, 0.0f);

    habitat.Stored = 3;
    // Drops the calls made so far, so that the list checked below holds only those of the restart.
    map.calls.clear();
    // Hiring, restart and production all happen in this one cycle, which turns 3 mineral into 3
    // concrete.
    Cycle();
    EXPECT_EQ(factory.WorkerBusy, 3.0f);
    EXPECT_EQ(factory.State, S::STARTED);
    EXPECT_EQ(factory.Alert.Type, A::NONE);
    EXPECT_EQ(mineral.Stored, 97.0f);
    EXPECT_EQ(concrete.Stored, 3.0f);
    EXPECT_EQ(map.calls, (std::vector<std::string>{"float:None@4", "clearalert@4"}));
}

// Power, water and food for a while, ten workers, two staffed factories and a greenhouse in slot 6.
Building& PlaceTenWorkersAndAGreenhouse(Colony& colony) {
    Place(colony, 0, "BATTERY").Stored = 300;
    Place(colony, 1, "WATERSTORAGE").Stored = 300;
    Place(colony, 2, "FOODSTORAGE");
    Place(colony, 3, "WORKERHAB").Stored = 10;
    // The two factories employ 6 of the ten workers, which leaves 4 idle for the greenhouse's 6
    // jobs.
    Place(colony, 4, "CONCRETEFACTORY").WorkerBusy = 3;
    Place(colony, 5, "CONCRETEFACTORY").WorkerBusy = 3;
    return Place(colony, 6, "GREENHOUSE");  // 6 jobs
}

TEST_F(Loop, WorkersAreOfferedFromAFreshCountInSlotOrder) {
    Building& greenhouse = PlaceTenWorkersAndAGreenhouse(colony);
    Building& late = Place(7, "GREENHOUSE");
    colony.UpdateResources();
    ASSERT_TRUE(Actions::Demolish(colony, 5));  // its 3 workers are idle from the next recount on
    ASSERT_EQ(colony.resources.WorkersIdle(), 4.0f);
    // Called without Cycle, whose own recount would hide what is tested. The cycle must count
    // again itself: 10 workers less the 3 still employed leaves 7, so the first greenhouse gets 6
    // and the second 1. The old count of 4 would leave the first one short.
    colony.ProductionCycle();
    EXPECT_EQ(greenhouse.WorkerBusy, 6.0f);
    EXPECT_EQ(greenhouse.Alert.Type, A::NONE);
    EXPECT_EQ(late.WorkerBusy, 1.0f);
    EXPECT_EQ(late.Alert.Type, A::NOT_ENOUGH_WORKERS);
    EXPECT_EQ(colony.resources.WorkersBusy, 10.0f);
}

TEST_F(Loop, AHabitatDemolishedUnderEmployedWorkersTakesThemOffAPartlyStaffedBuilding) {
    Building& greenhouse = PlaceTenWorkersAndAGreenhouse(colony);
    greenhouse.WorkerBusy = 5;
    // Eleven workers now hold eleven jobs, 3 + 3 + 5, so losing this habitat leaves one job more
    // than there are workers.
    Place(7, "WORKERHAB").Stored = 1;
    colony.UpdateResources();
    ASSERT_EQ(colony.resources.WorkersIdle(), 0.0f);
    ASSERT_TRUE(Actions::Demolish(colony, 7));  // its worker had a job
    colony.UpdateResources();
    ASSERT_EQ(colony.resources.WorkersIdle(), -1.0f);

    // The idle count of -1 is made good by the greenhouse, which has 5 of its 6 jobs filled and
    // drops to 4; 3 + 3 + 4 matches the 10 workers left.
    colony.ProductionCycle();
    EXPECT_EQ(greenhouse.WorkerBusy, 4.0f);
    EXPECT_EQ(colony.resources.WorkersBusy, 10.0f);
    EXPECT_EQ(colony.resources.Get(R::Workers).Stored, 10.0f);
    EXPECT_EQ(data->Buildings[4].WorkerBusy, 3.0f) << "a fully staffed building keeps its workers";
}

TEST_F(Loop, APausedBuildingWaitsForTenPercentInItsStore) {
    for (const auto& [stored, state] : {std::pair{49.5f, S::PAUSED}, std::pair{50.0f, S::STARTED}}) {
        InstallEmptyColony(colony);  // each case on a new map
        Place(0, "BATTERY").Stored = 200;
        Building& mineral = Place(1, "MINERALSTORAGE");
        mineral.Stored = stored;  // of 500: a cycle's 3 would fit either way
        Place(2, "CONCRETESTORAGE");
        Place(3, "WORKERHAB").Stored = 3;
        Building& factory = Place(4, "CONCRETEFACTORY", S::PAUSED);
        // Fully staffed, so that the mineral store decides whether the factory restarts.
        factory.WorkerBusy = 3;
        factory.Alert = Alert{A::STORAGES_EMPTY, R::Mineral, 0, "CONCRETEFACTORY", 1};
        // Ten percent of 500 is 50: at 49.5 the factory waits and the store stays as it was, while
        // at 50 it restarts and uses 3 in the same cycle, leaving 47.
        Cycle();
        EXPECT_EQ(factory.State, state) << stored;
        EXPECT_EQ(mineral.Stored, state == S::PAUSED ? stored : stored - 3.0f);
    }
}

TEST_F(Loop, OneFullProductDoesNotStopTheOther) {
    Place(0, "BATTERY").Stored = 200;
    Building& water = Place(1, "WATERSTORAGE");
    water.Stored = 100;
    Building& oxygen = Place(2, "OXYGENSTORAGETANK");
    oxygen.Stored = 400;
    Building& hydrogen = Place(3, "HYDROGENSTORAGETANK");
    Place(4, "WORKERHAB").Stored = 6;
    Building& generator = Place(5, "OXYGENGENERATOR");
    generator.WorkerBusy = 6;
    colony.UpdateResources();  // the workers breathe and drink a little
    // Read after the recount, which has already taken what the workers drink, so the difference
    // checked later is the generator's own 5.
    const float waterBefore = water.Stored;
    // Makes sure that the cycle's 5 oxygen will not fit whole; otherwise the store would not
    // overflow and no alert would be due.
    ASSERT_GT(oxygen.Stored + 5.0f, 400.0f);
    colony.ProductionCycle();
    EXPECT_EQ(data->Alerts[0].Type, A::STORAGES_FULL);
    EXPECT_EQ(data->Alerts[0].ResourceType, R::Oxygen);
    EXPECT_EQ(generator.State, S::STARTED);
    EXPECT_EQ(water.Stored, waterBefore - 5.0f);
    EXPECT_EQ(oxygen.Stored, 400.0f) << "the store takes what fits";
    EXPECT_EQ(hydrogen.Stored, 5.0f);
}

TEST_F(Loop, TheClockSavesThenTakesTheShareholderCut) {
    data->Xp.Level = 3;
    data->credit = 1000;
    std::vector<std::string> saves;
    clock.autosave = [&] {
        saves.push_back(clock.time.TimeString() + " credit " + std::to_string(static_cast<int>(data->credit)));
    };
    // One second before the hour, so that a single tick reaches both the save and the cut.
    clock.time.minutes = 59;
    clock.time.seconds = 59;
    clock.Tick();
    // The save runs before the minutes carry into the hour, hence 00:60:00, and before the cut,
    // hence the full 1000 credits. The cut of 1750 may take the credit below zero.
    EXPECT_EQ(saves, std::vector<std::string>{"00:60:00 credit 1000"});
    EXPECT_EQ(data->credit, -750.0f);
    EXPECT_EQ(hud.calls, std::vector<std::string>{"box:The shareholders have taken their cut: -1750 credits."});
    EXPECT_EQ(clock.time.TimeString(), "01:00:00");

    for (int s = 0; s < 60; ++s) clock.Tick();
    EXPECT_EQ(saves.size(), 2u);
    EXPECT_EQ(data->credit, -750.0f) << "no cut at minute 1";
}

// Each colony has its own scene clock, from 0:00:00; the loop's steps move only its own.
TEST_F(Loop, ASceneClockStartsFromZeroAndOnlyTheFirstManagerIsTheInstance) {
    game.Start();
    game.Frame(0.0f);
    // Made after the first colony has stepped, so a clock shared between them would read 1 here
    // instead of 0.
    Colony second{1};
    EXPECT_EQ(second.sceneTime.totalSeconds(), 0.0f);
    EXPECT_EQ(clock.totalSeconds(), 1.0f);
}
