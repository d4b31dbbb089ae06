// Objective definitions, the file that holds them, the six tests and the set rewards.

#include <gtest/gtest.h>

#include <functional>

#include "persist/fixture.h"
#include "progress/fakes.h"
#include "progress/objective_check.h"
#include "progress/objectives.h"
#include "support/clean_state.h"
#include "support/log_capture.h"

using O = Enums::Objective;
using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {

// Set and Index keep their defaults here, because Objectives::Get writes both from the position
// asked for. A test that hands an objective straight to Label must fill them itself.
Objective Make(O type, const std::string& id, int number) {
    Objective obj;
    obj.Type = type;
    obj.ID = id;
    obj.Number = number;
    return obj;
}

// A collection whose sets hold the given objectives, each padded to four with never-met ones.
ObjectiveSetCollection Sets(const std::vector<std::vector<Objective>>& sets) {
    ObjectiveSetCollection c;
    // A collection starts out with four placeholder sets, so without this clear the given sets
    // would land behind them and set 0 would be a placeholder.
    c.sets.clear();
    // Taken by value on purpose: the resize below needs a list it may change, and the caller's is
    // const.
    for (auto objs : sets) {
        // The game reads four objectives per set. One given objective gets three of type NONE
        // behind it, and an empty list becomes four of them; since NONE is never met, the padding
        // cannot complete anything by accident.
        objs.resize(4, Make(O::NONE, "", 0));
        c.sets.push_back({objs});
    }
    return c;
}

SpaceshipSlot Slot(R type, float traded) {
    SpaceshipSlot slot;
    slot.ResourceType = type;
    slot.TotalTraded = traded;
    return slot;
}

// ---- the file

TEST(ObjectiveFile, ReadsSetsInOrderAndKeepsDefaultsForLeftOutMembers) {
    // The second objective is an empty object and must come out as NONE with number 0, not as the
    // BUILDING_COUNT placeholder. The last two sets show that an empty "objs" and a left out one
    // give the same result, a set with no objectives.
    std::string reason;
    const auto c = ObjectiveSetCollection::Parse(
        R"({"sets": [{"objs": [{"Type": 2, "ID": "Concrete", "Number": 20, "Set": 9, "Index": 9}, {}]},
                     {"objs": []}, {}]})",
        reason);
    ASSERT_TRUE(c) << reason;
    ASSERT_EQ(c->sets.size(), 3u);
    ASSERT_EQ(c->sets[0].objs.size(), 2u);
    const Objective& first = c->sets[0].objs[0];
    EXPECT_EQ(first.Type, O::RES_STORED);
    EXPECT_EQ(first.ID, "Concrete");
    EXPECT_EQ(first.Number, 20);
    const Objective& blank = c->sets[0].objs[1];
    EXPECT_EQ(blank.Type, O::NONE);
    EXPECT_EQ(blank.ID, "");
    EXPECT_EQ(blank.Number, 0);
    EXPECT_TRUE(c->sets[1].objs.empty());
    EXPECT_TRUE(c->sets[2].objs.empty());
}

// Only a left out "sets" keeps the placeholders. Each asks for one building with an empty ID,
// which is a different default from the NONE of an objective read from "{}".
TEST(ObjectiveFile, WithoutSetsTheFourPlaceholderSetsRemain) {
    std::string reason;
    const auto c = ObjectiveSetCollection::Parse("{}", reason);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->sets.size(), 4u);
    for (const auto& set : c->sets) {
        ASSERT_EQ(set.objs.size(), 4u);
        for (const auto& obj : set.objs) {
            EXPECT_EQ(obj.Type, O::BUILDING_COUNT);
            EXPECT_EQ(obj.ID, "");
            EXPECT_EQ(obj.Number, 1);
        }
    }
}

TEST(ObjectiveFile, AMemberOfTheWrongKindRejectsTheFile) {
    // Each text breaks one rule, going from the root inwards: not JSON, a root that is no object,
    // then wrong kinds for sets, set, objs, objective and members. 2147483648 is one more than a
    // 32-bit int holds, so it must be refused and not wrapped to a negative number.
    const char* bad[] = {
        "not json",
        "[]",
        R"({"sets": {}})",
        R"({"sets": [1]})",
        R"({"sets": [{"objs": {}}]})",
        R"({"sets": [{"objs": ["x"]}]})",
        R"({"sets": [{"objs": [{"Type": "1"}]}]})",
        R"({"sets": [{"objs": [{"Type": 1, "Number": 2.5}]}]})",
        R"({"sets": [{"objs": [{"Type": 1, "Number": 2147483648}]}]})",
        R"({"sets": [{"objs": [{"Type": 1, "ID": 5}]}]})",
    };
    for (const char* text : bad) {
        std::string reason;
        EXPECT_FALSE(ObjectiveSetCollection::Parse(text, reason)) << text;
        EXPECT_FALSE(reason.empty()) << text;
    }
}

TEST(ObjectiveFile, NamesTheFaultsThatLeaveObjectivesUnreachable) {
    // Objective 0 is sound, so the faults must start at objective 1. The cast makes type 6, which
    // has no enumerator.
    auto c = Sets({{Make(O::BUILDING_COUNT, "SOLARARRAY", 1), Make(O::RES_STORED, "Gold", 5),
                    Make(static_cast<O>(6), "Water", 1), Make(O::SPACESHIP_STATE, "FLYING", 0)}});
    // Pushed directly because Sets would pad it to four, and then the count fault could not
    // appear.
    c.sets.push_back({{Make(O::RES_STORAGE, "Water", 5)}});
    EXPECT_EQ(c.Faults(), (std::vector<std::string>{
                              "set 0 objective 1: \"Gold\" names no resource",
                              "set 0 objective 2 has the unknown type 6",
                              "set 0 objective 3: \"FLYING\" names no spaceship state",
                              "set 1 holds 1 objectives; the game reads four",
                          }));
    // The three padding objectives are NONE with an empty ID, so this also proves that NONE counts
    // as no fault.
    EXPECT_TRUE(Sets({{Make(O::BUILDING_COUNT, "BATTERY", 1)}}).Faults().empty());
}

class ObjectiveAsset : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        // The collection is kept for the whole process once read. Forgetting it here makes the
        // first access in the test read from this test's directory, and the reset in TearDown
        // stops the test's data from reaching later ones.
        Objectives::Reset();
        Helper::SetAssetDir(dir);
        std::filesystem::create_directories(dir / "text");
    }
    void TearDown() override {
        Objectives::Reset();
        PersistTest::TearDown();
    }
    // Has to run before the first access to the collection, or be followed by a reset, since the
    // file is not read again after that.
    void PutAsset(const std::string& text) const { std::ofstream(dir / "text" / "Objectives.json") << text; }
};

// Three calls need the collection, yet one log line is expected: the failed read is remembered as
// well. Get still returns the position it was asked for, so a caller can tell which objective was
// empty.
TEST_F(ObjectiveAsset, AMissingFileLeavesNoCollectionAndIsReadOnlyOnce) {
    EXPECT_FALSE(Objectives::Collection());
    EXPECT_FALSE(Objectives::HasSet(0));
    const Objective obj = Objectives::Get(0, 2);
    EXPECT_EQ(obj.Type, O::NONE);
    EXPECT_EQ(obj.Set, 0);
    EXPECT_EQ(obj.Index, 2);
    EXPECT_EQ(logs, std::vector<std::string>{Error("Helper.ReadTextFile.FILE_NOT_FOUND Objectives")});
}

TEST_F(ObjectiveAsset, AnUnusableFileIsReportedAndFaultsAreLogged) {
    PutAsset(R"({"sets": [{"objs": [{"Type": "x"}]}]})");
    EXPECT_FALSE(Objectives::Collection());
    EXPECT_EQ(logs, std::vector<std::string>{Error(
                        "Objectives: the file cannot be used: set 0 objective 0: Type is not a 32-bit whole number")});

    // The same test goes on with a second file, so the old log lines and the remembered failure
    // both have to go first.
    logs.clear();
    Objectives::Reset();
    PutAsset(R"({"sets": [{"objs": [{"Type": 1, "ID": "HOUSE", "Number": 1}]}]})");
    // Faults differ from a parse error: the collection stays usable and every fault is only
    // logged, with the set's size ahead of its objectives.
    ASSERT_TRUE(Objectives::Collection());
    EXPECT_EQ(logs, (std::vector<std::string>{Error("Objectives: set 0 holds 1 objectives; the game reads four"),
                                              Error("Objectives: set 0 objective 0: \"HOUSE\" names no building type")}));
}

TEST_F(ObjectiveAsset, GetWritesSetAndIndexAndGivesNothingPastTheData) {
    // The 7s in the file must lose against the real position. If they survived, Label would look
    // up the title of another objective.
    PutAsset(R"({"sets": [{"objs": [{"Type": 1, "ID": "BATTERY", "Number": 3, "Set": 7, "Index": 7},
                                    {"Type": 2, "ID": "Water", "Number": 4}]}]})");
    const Objective got = Objectives::Get(0, 1);
    EXPECT_EQ(got.Type, O::RES_STORED);
    EXPECT_EQ(got.ID, "Water");
    EXPECT_EQ(got.Set, 0);
    EXPECT_EQ(got.Index, 1);
    EXPECT_EQ(Objectives::Get(0, 0).Index, 0);
    // Set 0 holds two objectives, so index 2 is the first one past the end. The others try a
    // negative index, a missing set and a negative set; all give NONE with the asked position
    // written in, even when it is negative.
    for (auto [set, index] : {std::pair{0, 2}, {0, -1}, {1, 0}, {-1, 0}}) {
        const Objective past = Objectives::Get(set, index);
        EXPECT_EQ(past.Type, O::NONE) << set << "/" << index;
        EXPECT_EQ(past.Set, set);
        EXPECT_EQ(past.Index, index);
    }
    EXPECT_TRUE(Objectives::HasSet(0));
    EXPECT_FALSE(Objectives::HasSet(1));
}

// ---- the six tests

class ObjectiveTests : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        InstallEmptyColony(colony);
    }
    // The objective under test becomes objective 0 of set 0.
    void Use(const Objective& obj) { Objectives::SetCollection(Sets({{obj}})); }
    bool CompleteObjective(int index) { return ObjectiveCheck::CompleteObjective(colony, index); }

    SaveData* data = &colony.data;
};

// One row of the table below. The steps run in the order almost, meet, undo on the same colony, so
// each builds on what the one before left behind.
struct TestCase {
    const char* name;
    Objective obj;
    std::function<void(Colony&)> almost;  // everything short of the target
    std::function<void(Colony&)> meet;    // what reaches it
    std::function<void(Colony&)> undo;    // what loses it again
};

TEST_F(ObjectiveTests, EachTypeIsMetExactlyAtItsTarget) {
    // Every "almost" mixes a value just below the target with decoys that would pass if the wrong
    // state, ship, slot list or resource were read. For storage it is 9998 against 9999, and the
    // unlimited flag alone lifts the value to 9999.
    const TestCase cases[] = {
        {"buildings counted only when started or paused", Make(O::BUILDING_COUNT, "SOLARARRAY", 2),
         [](Colony& c) {
             // Only slot 10 counts here, which makes 1 of 2: slot 11 is still being built, slot 12
             // is stopped and slot 13 is another type. The paused one in slot 14 then makes 2.
             Place(c, 10, "SOLARARRAY");
             Place(c, 11, "SOLARARRAY", S::CONSTRUCTING);
             Place(c, 12, "SOLARARRAY", S::STOPPED);
             Place(c, 13, "BATTERY");
         },
         [](Colony& c) { Place(c, 14, "SOLARARRAY", S::PAUSED); },
         [](Colony& c) { c.data.Buildings[10] = Building(10); }},
        {"stock compared as a fraction", Make(O::RES_STORED, "Concrete", 20),
         [](Colony& c) { c.resources.Get(R::Concrete).Stored = 19.9f; },
         [](Colony& c) { c.resources.Get(R::Concrete).Stored = 20.0f; },
         [](Colony& c) { c.resources.Get(R::Concrete).Stored = 0.0f; }},
        {"bought from the trade ship only", Make(O::SPACESHIP_TOTAL_BOUGHT, "Tools", 100),
         [](Colony& c) {
             // Both 500s are above the target of 100 but must not count: one belongs to another
             // ship, the other to the sell side.
             c.data.Spaceship0.SlotsBuy[0] = Slot(R::Tools, 500.0f);
             c.data.Spaceship2.SlotsSell[0] = Slot(R::Tools, 500.0f);
             c.data.Spaceship2.SlotsBuy[1] = Slot(R::Tools, 99.5f);
             c.data.Spaceship2.SlotsBuy[2] = Slot(R::Tools, 500.0f);  // only the first slot counts
         },
         [](Colony& c) { c.data.Spaceship2.SlotsBuy[1].TotalTraded = 100.0f; },
         [](Colony& c) { c.data.Spaceship2.SlotsBuy[1].TotalTraded = 0.0f; }},
        {"the trade ship's state at the moment", Make(O::SPACESHIP_STATE, "READY", 0),
         [](Colony& c) {
             // Ship 0 is READY already, so the objective would be met too early if any ship but
             // Spaceship2 were asked.
             c.data.Spaceship2.State = Enums::SpaceshipState::REFUELING;
             c.data.Spaceship0.State = Enums::SpaceshipState::READY;
         },
         [](Colony& c) { c.data.Spaceship2.State = Enums::SpaceshipState::READY; },
         [](Colony& c) { c.data.Spaceship2.State = Enums::SpaceshipState::LAUNCHING; }},
        {"storage capacity, 9999 when unlimited", Make(O::RES_STORAGE, "Water", 9999),
         [](Colony& c) { c.resources.Get(R::Water).SetStorage(9998.0f); },
         [](Colony& c) { c.resources.Get(R::Water).IsStorageInfinite = true; },
         [](Colony& c) { c.resources.Get(R::Water).IsStorageInfinite = false; }},
        {"sold to the trade ship only", Make(O::SPACESHIP_TOTAL_SOLD, "Fuel", 50),
         [](Colony& c) {
             // Each 80 would pass the target of 50, but the first is on another ship and the
             // second on the buy side. The slot that counts is the fourth, so the search has to go
             // through the whole list.
             c.data.Spaceship1.SlotsSell[0] = Slot(R::Fuel, 80.0f);
             c.data.Spaceship2.SlotsBuy[0] = Slot(R::Fuel, 80.0f);
             c.data.Spaceship2.SlotsSell[3] = Slot(R::Fuel, 49.0f);
         },
         [](Colony& c) { c.data.Spaceship2.SlotsSell[3].TotalTraded = 50.0f; },
         [](Colony& c) { c.data.Spaceship2.SlotsSell[3].TotalTraded = 0.0f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Colony fresh{1};  // each case on a colony of its own
        InstallEmptyColony(fresh);
        const XP& xp = fresh.data.Xp;
        Use(c.obj);
        c.almost(fresh);
        EXPECT_FALSE(ObjectiveCheck::CompleteObjective(fresh, 0));
        EXPECT_EQ(fresh.data.objectiveStates[0], 0);
        EXPECT_EQ(fresh.xpQueue, 0.0f);

        // The moment of completion does three things together: it stores state 1, queues 500
        // experience and raises the counter by one.
        c.meet(fresh);
        EXPECT_TRUE(ObjectiveCheck::CompleteObjective(fresh, 0));
        EXPECT_EQ(fresh.data.objectiveStates[0], 1);
        EXPECT_EQ(fresh.xpQueue, 500.0f);
        EXPECT_EQ(xp.ObjectivesCompleted, 1.0f);

        // Complete for good, and rewarded once.
        c.undo(fresh);
        // IsMet looks at the colony as it is now and turns false again, while CompleteObjective
        // answers from the stored state. That state is also what keeps the 500 from being paid a
        // second time.
        EXPECT_FALSE(Objectives::IsMet(Objectives::Get(0, 0), fresh));
        EXPECT_TRUE(ObjectiveCheck::CompleteObjective(fresh, 0));
        EXPECT_EQ(fresh.xpQueue, 500.0f);
        EXPECT_EQ(xp.ObjectivesCompleted, 1.0f);
    }
}

TEST_F(ObjectiveTests, NamesThatMeanNothingAndUnknownTypesAreNeverMet) {
    // The targets are 0 on purpose. A name that finds nothing and was taken as the amount 0 would
    // satisfy 0 of 0, so these pass only if the name or type itself is refused.
    const Objective never[] = {
        Make(O::NONE, "", 0),
        Make(static_cast<O>(6), "Water", 0),
        Make(O::RES_STORED, "Gold", 0),
        Make(O::SPACESHIP_TOTAL_SOLD, "", 0),
        Make(O::SPACESHIP_STATE, "FLYING", 0),
    };
    for (const auto& obj : never) {
        Use(obj);
        EXPECT_FALSE(CompleteObjective(0)) << obj.ID;
    }
    // There are four states, indexes 0 to 3. An index outside them must give false without
    // touching the array.
    EXPECT_FALSE(CompleteObjective(4));
    EXPECT_FALSE(CompleteObjective(-1));
    EXPECT_EQ(colony.xpQueue, 0.0f);
}

TEST_F(ObjectiveTests, TheMenuLineShowsTheComparedValueTruncated) {
    Objectives::Reset();  // the shipped file and its titles
    colony.resources.Get(R::Concrete).Stored = 12.7f;
    Objective stored = Make(O::RES_STORED, "Concrete", 20);
    // Label builds the title's key from these two, here M2-3. The stock of 12.7 is shown as 12, so
    // a line cannot claim a target that the exact comparison still refuses.
    stored.Set = 2;
    stored.Index = 3;
    EXPECT_EQ(Objectives::Label(stored, colony), Labels::Get("M2-3") + " (12/20)");
    Objective state = Make(O::SPACESHIP_STATE, "LAUNCHED", 0);
    state.Set = 4;
    state.Index = 3;
    // A ship state has no amount to compare, so the line is the title alone without
    // "(value/target)".
    EXPECT_EQ(Objectives::Label(state, colony), Labels::Get("M4-3"));
}

// ---- claiming a set

TEST_F(ObjectiveTests, ClaimingPaysTheGrowingRewardAndOpensTheNextSet) {
    progress_test::Screen screen{colony};
    Objectives::SetCollection(Sets({{}, {}, {}}));
    data->credit = 0.0f;
    // Three of four are done, so the claim is refused and must leave the set number alone.
    data->objectiveStates = {1, 1, 1, 0};
    EXPECT_FALSE(ObjectiveCheck::Claim(colony));
    EXPECT_EQ(data->objectiveSet, 0);

    data->objectiveStates = {1, 1, 1, 1};
    EXPECT_TRUE(ObjectiveCheck::Claim(colony));
    EXPECT_EQ(data->objectiveSet, 1);
    EXPECT_EQ(data->objectiveStates, (std::array<int, 4>{0, 0, 0, 0}));
    // Set 0 pays 800 and set 1 pays 1100, which brings the credits to 1900 further down. The
    // states go back to zero in the same step, and that is what makes a second claim fail.
    EXPECT_EQ(data->credit, 800.0f);
    EXPECT_EQ(screen.Take(), std::vector<std::string>{"reveal:800 CREDITS"});

    // A second tap before the menu refreshes finds the new set open.
    EXPECT_FALSE(ObjectiveCheck::Claim(colony));
    EXPECT_EQ(data->credit, 800.0f);

    data->objectiveStates = {1, 1, 1, 1};
    ObjectiveCheck::CompleteObjectiveSet(colony);
    EXPECT_EQ(data->credit, 1900.0f);
    EXPECT_EQ(screen.Take(), std::vector<std::string>{"reveal:1100 CREDITS"});
}

TEST_F(ObjectiveTests, OnlyStatesAddingUpToFourCompleteASet) {
    // The sum has to be exactly 4. {2, 2, 0, 0} passes although two objectives are open, and {1,
    // 1, 1, 2} adds up to 5 and fails.
    const std::array<int, 4> cases[] = {{1, 1, 1, 1}, {2, 2, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 2}};
    const bool expected[] = {true, true, false, false};
    for (size_t i = 0; i < std::size(cases); ++i) {
        data->objectiveStates = cases[i];
        EXPECT_EQ(data->IsObjectivesCompleted(), expected[i]) << i;
    }
}

TEST_F(ObjectiveTests, AfterTheLastSetTheCheckTheMenuAndTheButtonStayCalm) {
    progress_test::Screen screen{colony};
    // A target of 0 batteries is met by an empty colony, so the first check completes objective 0.
    // The three padding objectives can never be met, which is why the states are filled in by hand
    // below.
    Objectives::SetCollection(Sets({{Make(O::BUILDING_COUNT, "BATTERY", 0)}}));
    // Step 8 lies past the walkthrough, so no message box or arrow gets mixed into the recorded
    // calls.
    data->msgIndex = 8;
    LogCapture log;
    ObjectiveCheck::CheckObjectives(colony);
    EXPECT_EQ(data->objectiveStates[0], 1);
    data->objectiveStates = {1, 1, 1, 1};
    ObjectiveCheck::CheckObjectives(colony);
    // Take returns the calls of both checks. The single "param:1" comes from the second one, which
    // found the set complete.
    EXPECT_EQ(screen.Take(), std::vector<std::string>{"param:1"});

    ASSERT_TRUE(ObjectiveCheck::Claim(colony));
    EXPECT_EQ(data->objectiveSet, 1);
    EXPECT_FALSE(Objectives::HasSet(1));
    EXPECT_EQ(screen.Take(), std::vector<std::string>{"reveal:800 CREDITS"});

    // Set 1 does not exist now. Several rounds make sure that nothing is paid, shown or logged
    // each time the check runs.
    for (int i = 0; i < 5; ++i) ObjectiveCheck::CheckObjectives(colony);
    EXPECT_FALSE(ObjectiveCheck::Claim(colony));
    EXPECT_EQ(data->objectiveSet, 1);
    EXPECT_EQ(data->objectiveStates, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(colony.xpQueue, 500.0f);  // the one objective of the only set
    EXPECT_TRUE(screen.Take().empty());
    // With no set left the first menu line carries the closing text and the other three stay
    // blank, so the text appears once.
    EXPECT_EQ(Objectives::Label(Objectives::Get(1, 0), colony), Labels::Get("OBJECTIVES_ALL_DONE"));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(Objectives::Label(Objectives::Get(1, i), colony), "");
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
