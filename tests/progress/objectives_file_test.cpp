// The shipped objectives file as game design: every set well-formed, the first one fitting the
// walkthrough, and each set reachable with the experience the sets before it guarantee.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "persist/format.h"
#include "progress/objectives.h"
#include "rules/building_data.h"
#include "rules/core.h"
#include "rules/resources.h"
#include "support/clean_state.h"
#include "support/log_capture.h"

using O = Enums::Objective;
using R = Enums::Resource;

namespace {

// The key of an objective's title in the language tables, such as M3-1 for set 3, index 1; it also
// labels failures.
std::string Name(const Objective& obj) { return "M" + std::to_string(obj.Set) + "-" + std::to_string(obj.Index); }

// Null for an unknown id, so a test can check that a building exists.
BuildingDataRef Row(const std::string& id) {
    for (const auto& row : BuildingDatas::list())
        if (row->ID == id) return row;
    return nullptr;
}

bool HasSlot(const std::vector<SpaceshipSlot>& slots, R type) {
    return std::any_of(slots.begin(), slots.end(), [type](const auto& s) { return s.ResourceType == type; });
}

class ShippedObjectives : public ColonyTest {
protected:
    void SetUp() override {
        ColonyTest::SetUp();
        // Has to stand before the access to the collection, or what that access logs would be
        // missed. The front() streamed below is evaluated only when the check fails, that is when
        // there is a line.
        LogCapture log;
        const auto& c = Objectives::Collection();
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // collection being there.
        ASSERT_TRUE(c);
        for (size_t s = 0; s < c->sets.size(); ++s) {
            std::vector<Objective> objs;
            for (int i = 0; i < SaveData::ObjectiveCount; ++i) objs.push_back(Objectives::Get(static_cast<int>(s), i));
            sets.push_back(objs);
        }
        colony.StartNew();
        tradeShip = colony.data.Spaceship2;  // as a new game has it
    }

    // The lowest colony level that can store this resource; none when no building stores it.
    static std::optional<int> StorableFrom(R type) {
        std::optional<int> level;
        for (const auto& row : BuildingDatas::list())
            if (row->Storage.ResourceType == type && (!level || row->LevelUnlocked < *level)) level = row->LevelUnlocked;
        return level;
    }

    std::vector<std::vector<Objective>> sets;
    Spaceship tradeShip;
};

TEST_F(ShippedObjectives, EverySetHoldsFourObjectivesAboutRealThings) {
    ASSERT_GE(sets.size(), 30u);
    EXPECT_EQ(Objectives::Collection()->sets.size(), sets.size());
    for (const auto& set : Objectives::Collection()->sets) EXPECT_EQ(set.objs.size(), 4u);
    for (const auto& objs : sets) {
        for (const auto& obj : objs) {
            SCOPED_TRACE(Name(obj));
            // Checked first, since a value outside the enum would match none of the comparisons
            // below.
            ASSERT_TRUE(Enums::IsDefined<O>(static_cast<int32_t>(obj.Type)));
            ASSERT_NE(obj.Type, O::NONE);
            // Here ID names a ship state and no resource or building, so the checks on numbers and
            // resources are skipped.
            if (obj.Type == O::SPACESHIP_STATE) {
                const auto state = Enums::Parse<Enums::SpaceshipState>(obj.ID);
                ASSERT_TRUE(state);
                EXPECT_NE(*state, Enums::SpaceshipState::EMPTY);  // no operation ever sets it
                continue;
            }
            EXPECT_GT(obj.Number, 0);
            if (obj.Type == O::BUILDING_COUNT) {
                EXPECT_TRUE(Row(obj.ID)) << obj.ID;
                continue;
            }
            const auto type = Enums::Parse<R>(obj.ID);
            ASSERT_TRUE(type) << obj.ID;
            EXPECT_TRUE(StorableFrom(*type)) << obj.ID;
            // The ship has to offer the resource in the matching direction, otherwise the goal
            // could not be met by trade.
            if (obj.Type == O::SPACESHIP_TOTAL_BOUGHT) {
                EXPECT_TRUE(HasSlot(tradeShip.SlotsBuy, *type)) << obj.ID;
            }
            if (obj.Type == O::SPACESHIP_TOTAL_SOLD) {
                EXPECT_TRUE(HasSlot(tradeShip.SlotsSell, *type)) << obj.ID;
                EXPECT_NE(*type, R::Workers);  // workers are never sold
            }
        }
    }
}

TEST_F(ShippedObjectives, TheFirstSetIsTheWalkthroughs) {
    // The walkthrough flashes the construction menu's solar array, battery and worker habitat,
    // then points at the trade ship.
    const auto& first = sets.at(0);
    const char* buildings[] = {"SOLARARRAY", "BATTERY", "WORKERHAB"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i].Type, O::BUILDING_COUNT);
        EXPECT_EQ(first[i].ID, buildings[i]);
        EXPECT_EQ(first[i].Number, 1);
    }
    EXPECT_EQ(first[3].Type, O::SPACESHIP_TOTAL_BOUGHT);
    EXPECT_EQ(first[3].ID, "Workers");
    // One tap on the ship's workers buys ten, and the first habitat houses them.
    EXPECT_EQ(first[3].Number, 10);
}

TEST_F(ShippedObjectives, EveryBuildingTypeIsAskedForByNameOrByWhatItStores) {
    std::set<std::string> named;
    std::set<R> capacities;
    for (const auto& objs : sets)
        for (const auto& obj : objs) {
            if (obj.Type == O::BUILDING_COUNT) named.insert(obj.ID);
            // A capacity goal stands for all buildings that store the resource, as it does not say
            // which of them to build.
            if (obj.Type == O::RES_STORAGE) capacities.insert(*Enums::Parse<R>(obj.ID));
        }
    for (const auto& row : BuildingDatas::list())
        EXPECT_TRUE(named.count(row->ID) || capacities.count(row->Storage.ResourceType)) << row->ID;
}

// What finishing the sets before one guarantees: the experience of their objectives and of the
// buildings, workers and sales they ask for, and the buildings and capacities the colony then has.
TEST_F(ShippedObjectives, EachSetIsReachableWithWhatTheSetsBeforeItGuarantee) {
    // The number of each building the colony surely has; it starts with those of a new game and
    // grows with the sets passed.
    std::map<std::string, int> counts;
    for (const auto& row : BuildingDatas::list()) counts[row->ID] = colony.data.BuildingAvailableCount(row->ID);
    // Highest targets so far. They outlive the loop over the sets, and a missing key reads as 0.
    std::map<R, float> bought, sold, capacityGoals;
    XP xp;  // level 1, nothing earned
    // A loop, because the experience of one set may span several levels.
    const auto levelUp = [&xp] {
        while (xp.CanLevelUp()) ++xp.Level;
    };

    for (const auto& objs : sets) {
        levelUp();
        // Includes this set's own building goals, since its objectives can be worked on together.
        // The targets are totals, hence max: with 3 owned, a goal of 2 leaves 3 and a goal of 5
        // gives 5.
        std::map<std::string, int> after = counts;
        for (const auto& obj : objs)
            if (obj.Type == O::BUILDING_COUNT) after[obj.ID] = std::max(after[obj.ID], obj.Number);
        for (const auto& obj : objs)
            if (obj.Type == O::RES_STORAGE) {
                float& goal = capacityGoals[*Enums::Parse<R>(obj.ID)];
                goal = std::max(goal, static_cast<float>(obj.Number));
            }
        const auto capacity = [&](R type) {
            float total = 0.0f;
            for (const auto& row : BuildingDatas::list())
                if (row->Storage.ResourceType == type) total += row->Storage.Value * static_cast<float>(after[row->ID]);
            // The larger of the two and not their sum, because the buildings counted may be the
            // ones that met the capacity goal: 100 from buildings and a goal of 150 give 150.
            return std::max(total, capacityGoals[type]);
        };

        for (const auto& obj : objs) {
            SCOPED_TRACE(Name(obj) + " " + obj.ID + " at level " + std::to_string(xp.Level));
            if (obj.Type == O::SPACESHIP_STATE) continue;
            if (obj.Type == O::BUILDING_COUNT) {
                EXPECT_LE(Row(obj.ID)->LevelUnlocked, xp.Level);
                int ground = 0;
                // Adds 1 for each slot of the grid where the building could stand, so the target
                // is held against the ground of the whole map.
                for (int slot = 0; slot < Core::GridTotal; ++slot) ground += Core::CanConstruct(slot, obj.ID);
                EXPECT_LE(obj.Number, ground) << "not enough ground or deposits";
                continue;
            }
            const R type = *Enums::Parse<R>(obj.ID);
            EXPECT_LE(*StorableFrom(type), xp.Level);
            if (obj.Type == O::RES_STORED) {
                EXPECT_LE(static_cast<float>(obj.Number), capacity(type));
            }
            if (obj.Type == O::SPACESHIP_TOTAL_BOUGHT && type == R::Workers) {
                EXPECT_LE(static_cast<float>(obj.Number), capacity(type)) << "no housing for them";
            }
        }

        // Credited after the checks above, so that no set depends on its own reward.
        xp.Value += static_cast<float>(objs.size()) * Core::XP_MULTIPLIER_OBJECTIVES;
        for (const auto& obj : objs) {
            const float target = static_cast<float>(obj.Number);
            // Just the growth over the earlier guarantee earns experience: a target of 5 after one
            // of 3 adds 2 buildings. Workers and sales below are counted the same way.
            if (obj.Type == O::BUILDING_COUNT && obj.Number > counts[obj.ID]) {
                xp.Value += static_cast<float>(obj.Number - counts[obj.ID]) * Core::XP_MULTIPLIER_BUILDINGS;
                counts[obj.ID] = obj.Number;
            }
            const auto type = Enums::Parse<R>(obj.ID);
            // The kind of objective is tested first, because type is empty when ID names no
            // resource.
            if (obj.Type == O::SPACESHIP_TOTAL_BOUGHT && *type == R::Workers && target > bought[R::Workers]) {
                xp.Value += (target - bought[R::Workers]) * Core::XP_MULTIPLIER_WORKERS;
                bought[R::Workers] = target;
            }
            if (obj.Type == O::SPACESHIP_TOTAL_SOLD && target > sold[*type]) {
                // Sales earn by income: units times the selling price times the trade factor.
                xp.Value += (target - sold[*type]) * colony.resources.Get(*type).PriceSell * Core::XP_MULTIPLIER_TRADE;
                sold[*type] = target;
            }
        }
    }
    // The loop raises levels at the start of each set, so the last set's experience is still to be
    // counted.
    levelUp();
    EXPECT_GT(xp.Level, 30) << "the sets lead beyond level 30";
}

// ---- their texts

std::map<std::string, std::string> Table(const std::string& code) {
    // Read straight from the source assets and not through Labels, so one run can check all three
    // languages. A missing file or member throws and so fails the test.
    std::ifstream in(std::filesystem::path(REGOLITH_SOURCE_ASSETS) / "text" / ("Lang_" + code + ".json"));
    const auto j = nlohmann::json::parse(in);
    std::map<std::string, std::string> table;
    for (const auto& e : j.at("list")) table[e.at("ID").get<std::string>()] = e.at("VL").get<std::string>();
    return table;
}

TEST_F(ShippedObjectives, EveryTitleAndWalkthroughMessageIsWrittenInEachLanguage) {
    for (const char* code : {"ENG", "RUS", "DEU"}) {
        SCOPED_TRACE(code);
        const auto table = Table(code);
        for (const auto& objs : sets)
            for (const auto& obj : objs) EXPECT_TRUE(table.count(Name(obj))) << Name(obj);
        for (int step = 0; step < 8; ++step) {
            const auto it = table.find("S0-" + std::to_string(step));
            ASSERT_NE(it, table.end()) << step;
            // Counted in UTF-16 units: a Cyrillic letter is 1, though it takes two bytes in UTF-8.
            EXPECT_LE(Format::Utf16Length(it->second), 150u) << "the message box shows 150 characters";
        }
        for (const char* id : {"Level", "Credits", "OBJECTIVES_ALL_DONE"}) EXPECT_TRUE(table.count(id)) << id;
    }
}

}  // namespace
