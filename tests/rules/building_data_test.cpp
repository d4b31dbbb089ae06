/*
 * Holds the building catalogue to the rules its rows must obey and checks how a row is looked up
 * by its identifier. The first tests walk the whole list: order and completeness, then worker
 * counts, computing needs and the signs of costs. The later ones go through Get, which hands out
 * the shared row for a known identifier and a new empty row for anything else, with a log line
 * unless the identifier is empty. The last test compares a row's unlock level with the colony's.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "rules/building_data.h"
#include "support/log_capture.h"

using BT = Enums::Building;

TEST(Catalogue, HasOneRowPerBuildableTypeInPictureOrder) {
    const auto& rows = BuildingDatas::list();
    ASSERT_EQ(rows.size(), 31u);
    std::set<BT> withRow;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row's picture number equals its place in the list, so a row inserted in the middle
        // shifts the number of every row after it.
        EXPECT_EQ(rows[i]->SpriteIndex, static_cast<int>(i)) << rows[i]->ID;
        const auto type = Enums::Parse<BT>(rows[i]->ID);
        ASSERT_TRUE(type) << rows[i]->ID;
        EXPECT_TRUE(withRow.insert(*type).second) << "twice: " << rows[i]->ID;
    }
    const std::set<BT> withoutRow{BT::SPACESHIP, BT::QUANTUMWATERMINER, BT::QUANTUMMINERALMINER,
                                  BT::QUANTUMIRONMINER, BT::QUANTUMPANTENITEOREMINER};
    // Each count is 0 or 1, so "not equal" means the type is in exactly one of the two sets. A new
    // enum value fails here until it gets a row or is listed as having none.
    for (const auto& v : Enums::Values<BT>())
        EXPECT_NE(withRow.count(v.value), withoutRow.count(v.value)) << v.name;
}

TEST(Catalogue, OnlyTheseTypesEmployWorkers) {
    const std::map<std::string, int> jobs{
        {"POWERPLANT", 8},      {"CARBONDIOXIDEREMOVER", 6}, {"MEDICALCLINIC", 6}, {"TECHNOLOGYINSTITUTE", 6},
        {"CONCRETEFACTORY", 3}, {"TOOLFACTORY", 3},          {"OXYGENGENERATOR", 6}, {"GREENHOUSE", 6},
        {"FUELREFINERY", 6},    {"PANTENITEREFINERY", 8}};
    for (const auto& row : BuildingDatas::list()) {
        const auto it = jobs.find(row->ID);
        // Rows missing from the table must employ nobody, so giving jobs to another type means
        // adding it above.
        EXPECT_EQ(row->ConsumptionWorker, it == jobs.end() ? 0 : it->second) << row->ID;
    }
}

TEST(Catalogue, ComputingNeedsAndCostSigns) {
    for (const auto& row : BuildingDatas::list()) {
        const std::string& id = row->ID;
        if (id == "SERVER" || id == "QUANTUMSERVER") {
            EXPECT_EQ(row->ConstructionCPU, 0.0f) << id;
        } else if (id == "MAINTENANCECENTER") {
            EXPECT_EQ(row->ConstructionCPU, 5.0f);
        } else {
            EXPECT_GE(row->ConstructionCPU, 12.0f) << id;
            EXPECT_LE(row->ConstructionCPU, 80.0f) << id;
        }
        const bool noRunningCpu = id == "BATTERY" || id == "SERVER" || id == "QUANTUMSERVER";
        // Compares two truth values, so it works both ways: the three named types need no
        // computing to run, and every other type must need some.
        EXPECT_EQ(row->ConsumptionCPU == 0.0f, noRunningCpu) << id;

        // Costs are amounts added to the stores: never positive; every type costs credits.
        EXPECT_LE(row->ConstructionTools, 0.0f) << id;
        EXPECT_LE(row->ConstructionConcrete, 0.0f) << id;
        EXPECT_LT(row->ConstructionCredit, 0.0f) << id;
        EXPECT_GT(row->ConstructionTime, 0) << id;
        // Consumption and production follow the same sign rule as costs: what is used up is
        // negative, what is made is positive.
        for (const auto& s : row->Consumptions) EXPECT_LT(s.Value, 0.0f) << id;
        for (const auto& s : row->Productions) EXPECT_GT(s.Value, 0.0f) << id;
        EXPECT_LE(row->Productions.size(), 2u) << id;
        // A storage resource and a storage amount come together or not at all.
        EXPECT_EQ(row->Storage.ResourceType == Enums::Resource::None, row->Storage.Value == 0.0f) << id;
    }
}

TEST(Catalogue, LookupReturnsTheSharedRow) {
    LogCapture log;
    const auto a = BuildingDatas::Get("SOLARARRAY");
    // Compares the pointers, not the contents: both lookups must give the very object that stands
    // in the list.
    EXPECT_EQ(a, BuildingDatas::Get("SOLARARRAY"));
    EXPECT_EQ(a, BuildingDatas::list()[0]);
    EXPECT_EQ(BuildingDatas::Get("PANTENITESTORAGE")->SpriteName, "storages/building_pantenitestorage");
    EXPECT_TRUE(log.lines.empty());
}

TEST(Catalogue, UnknownIdentifierGivesAFreshEmptyRowAndALogLine) {
    LogCapture log;
    // SPACESHIP is a valid type without a row, so it takes the same path as a misspelt name.
    const auto a = BuildingDatas::Get("SPACESHIP");
    const auto b = BuildingDatas::Get("SPACESHIP");
    // Each miss gets an object of its own, so changing one cannot show up in another.
    EXPECT_NE(a, b);
    for (const auto& row : {a, b}) {
        EXPECT_EQ(row->ID, "");
        EXPECT_EQ(row->SpriteName, "building_empty");
        EXPECT_EQ(row->SpriteIndex, 0);
        EXPECT_EQ(row->LevelUnlocked, 0);
        EXPECT_EQ(row->ConstructionCredit, 0.0f);
        EXPECT_TRUE(row->Consumptions.empty() && row->Productions.empty());
        EXPECT_EQ(row->Storage.ResourceType, Enums::Resource::None);
    }
    // Identifiers are matched with their case, so the lower-case form of a known one is not found.
    // Every miss is logged, even a repeated one, hence three lines.
    BuildingDatas::Get("solararray");
    const std::vector<std::string> expected{
        "[VORPEL] <color=red>Error: </color>BuildingData.Get Not found! [SPACESHIP]",
        "[VORPEL] <color=red>Error: </color>BuildingData.Get Not found! [SPACESHIP]",
        "[VORPEL] <color=red>Error: </color>BuildingData.Get Not found! [solararray]"};
    EXPECT_EQ(log.lines, expected);
}

TEST(Catalogue, EmptyIdentifierGivesAnEmptyRowSilently) {
    LogCapture log;
    const auto row = BuildingDatas::Get("");
    EXPECT_EQ(row->SpriteName, "building_empty");
    EXPECT_NE(row, BuildingDatas::Get(""));
    EXPECT_TRUE(log.lines.empty());
}

TEST(CatalogueLevel, GatesConstruction) {
    // The power plant unlocks at level 24: 23 is refused, and reaching the level exactly is
    // enough.
    EXPECT_FALSE(BuildingDatas::CanConstruct("POWERPLANT", 23));
    EXPECT_TRUE(BuildingDatas::CanConstruct("QUANTUMSERVER", 23));
    EXPECT_TRUE(BuildingDatas::CanConstruct("POWERPLANT", 24));
    LogCapture log;
    // A true result does not prove that the type has a row, since the empty row's level 0 lets
    // every colony level from 0 up pass.
    EXPECT_TRUE(BuildingDatas::CanConstruct("SPACESHIP", 0));  // no row: unlock level 0
}
